/*
 * Both calls check the guarded screen pointer before passing the request on; once a dialog is
 * open, its answer is returned even if the screen goes meanwhile.
 */
#include "ui/framework/screen_bound_chooser.h"

QCoro::Task<std::optional<QString>> ScreenBoundChooser::openFile(QString title, QStringList filters)
{
    if (!m_screen)
        co_return std::nullopt;
    co_return co_await m_chooser.openFile(std::move(title), std::move(filters));
}

QCoro::Task<std::optional<QString>> ScreenBoundChooser::saveFile(QString title, QString suggestedName, QStringList filters)
{
    if (!m_screen)
        co_return std::nullopt;
    co_return co_await m_chooser.saveFile(std::move(title), std::move(suggestedName), std::move(filters));
}
