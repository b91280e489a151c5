#include "safety_step.h"

#include "base/blocking_wait.h"
#include "cli_command.h"
#include "seams/clock.h"

#include <QFile>

bool CliSafetyCopy::declined(QStringList& args) { return args.removeAll(QStringLiteral("--no-safety-copy")) > 0; }

CliSafetyCopy::CliSafetyCopy(CliContext& cli, QString operation, bool declined)
    : m_cli(cli), m_operation(std::move(operation))
{
    if (declined)
        return;
    try {
        m_copy = blockingWait(takeSafetyCopy(cli.database, cli.clock.now(), m_operation));
    } catch (const std::exception& e) {
        throw CliFailure{QStringLiteral("No safety copy could be written, so the %1 was not started: %2")
                             .arg(m_operation, QString::fromUtf8(e.what())),
                         2};
    }
}

CliSafetyCopy::~CliSafetyCopy()
{
    if (m_copy && !m_kept)
        discardSafetyCopy(*m_copy);
}

void CliSafetyCopy::keep()
{
    m_kept = true;
    if (m_copy)
        m_cli.out << SafetyCopies::notice(*m_copy, m_operation) << '\n';
}
