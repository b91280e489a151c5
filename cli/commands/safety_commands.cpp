#include "backup/safety_copies.h"
#include "backup/undo_last_change.h"
#include "cli_command.h"
#include "database/database.h"
#include "seams/clock.h"

#include <QDir>
#include <QLocale>

namespace {

QString timeText(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString sizeText(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
                                : QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

SafetyCopies copiesOf(CliContext& cli)
{
    if (!hasBooksFile(cli.database))
        throw CliFailure{QStringLiteral("The sample database has no safety copies."), 2};
    return SafetyCopies::besideBooks(cli.database.path());
}

int runList(CliContext& cli, const QStringList& args)
{
    if (!args.isEmpty())
        throw CliFailure{QStringLiteral("safety-copies takes no arguments."), 2};
    const SafetyCopies copies = copiesOf(cli);
    const QList<SafetyCopy> list = copies.list();
    if (list.isEmpty()) {
        cli.out << "No safety copies in " << QDir::toNativeSeparators(copies.folder()) << ".\n";
        return 0;
    }
    const QLocale numbers(QLocale::English, QLocale::UnitedStates);
    cli.out << "Safety copies in " << QDir::toNativeSeparators(copies.folder()) << ", newest first:\n";
    cli.out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(QStringLiteral("taken at"), -19)
                   .arg(QStringLiteral("before"), -9)
                   .arg(QStringLiteral("size"), 9)
                   .arg(QStringLiteral("vouchers"), 9)
                   .arg(QStringLiteral("income"), 16)
                   .arg(QStringLiteral("expense"), 16);
    for (const SafetyCopy& c : list) {
        const BooksSummary s = SafetyCopies::summarize(c.path);
        cli.out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg(timeText(c.takenAt), -19)
                       .arg(c.operation, -9)
                       .arg(sizeText(c.size), 9)
                       .arg(s.vouchers, 9)
                       .arg(numbers.toString(s.income, 'f', 2), 16)
                       .arg(numbers.toString(s.expense, 'f', 2), 16);
    }
    return 0;
}

int runUndo(CliContext& cli, const QStringList& args)
{
    if (!args.isEmpty() && args != QStringList{QStringLiteral("--yes")})
        throw CliFailure{QStringLiteral("undo takes only --yes."), 2};
    const std::optional<SafetyCopy> last = copiesOf(cli).newestUndoable();
    if (!last)
        throw CliFailure{QStringLiteral("There is no safety copy to put back."), 2};
    if (args.isEmpty())
        throw CliFailure{QStringLiteral("undo puts back the books as they were before the %1 of %2 (%3); confirm with: undo --yes")
                             .arg(last->operation, timeText(last->takenAt), last->fileName()),
                         2};
    UndoneChange undone;
    try {
        const QDateTime now = cli.clock.now();
        undone = cli.database.runSync([&](AppDatabase& d) { return undoLastChange(d, now); });
    } catch (const std::exception& e) {
        throw CliFailure{QString::fromUtf8(e.what()), 2};
    }
    cli.out << "The books are back as they were before the " << undone.putBack.operation << " of "
            << timeText(undone.putBack.takenAt) << ".\n"
            << SafetyCopies::notice(undone.undoCopy, QStringLiteral("undo")) << '\n';
    return 0;
}

const CliRegistration list{{QStringLiteral("safety-copies"),
                            QStringLiteral("safety-copies                      list the safety copies of the books"), runList}};
const CliRegistration undo{{QStringLiteral("undo"),
                            QStringLiteral("undo [--yes]                       put back the books as they were before the last change"),
                            runUndo}};

} // namespace
