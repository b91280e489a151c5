/*
 * Gives ScreenServices one object that plays all three seams, with answers that are ready at once,
 * so a coroutine asking a question runs on without a user.
 */
#include "ui/shell/headless_services.h"

#include "seams/file_chooser.h"
#include "seams/interaction.h"
#include "seams/page_navigator.h"
#include "ui/framework/screen_services.h"

#include <iostream>

struct HeadlessServices::Seams : Interaction, FileChooser, PageNavigator {
    QCoro::Task<bool> confirm(Confirm) override { co_return false; }
    QCoro::Task<std::optional<QDate>> pickDate(QDate, QDate, QDate) override { co_return std::nullopt; }
    void showSnack(const QString& text, SnackKind) override { std::cerr << text.toStdString() << '\n'; }
    QCoro::Task<> showResult(Result result) override
    {
        std::cerr << result.title.toStdString() << ": " << result.message.toStdString() << '\n';
        // Without a co_return this body would be a plain function that returns no task.
        co_return;
    }
    QCoro::Task<std::optional<QString>> openFile(QString, QStringList) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QStringList) override { co_return std::nullopt; }
    void push(const QString&, const QVariantMap&) override {}
    void pop() override {}
    // Navigator::isOnTop() says true when no page is known; here the answer is false.
    bool isOnTop(const QObject*) const override { return false; }
};

// m_services keeps to the seams built just before it; the members' declaration order also destroys
// it first.
HeadlessServices::HeadlessServices(AppContext& stores)
    : m_seams(std::make_unique<Seams>()), m_services(std::make_unique<ScreenServices>(stores, *m_seams, *m_seams, *m_seams))
{
}

HeadlessServices::~HeadlessServices() = default;
