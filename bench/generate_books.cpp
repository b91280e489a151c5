#include "books_generator.h"

#include "database/app_database.h"

#include <iostream>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>

// generate_books OUT.db [--vouchers N] [--donors N] [--heads N] [--regions N] [--years N] [--seed N]
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a books database file of a chosen size."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The database file to write (replaced)."));
    BooksSpec spec;
    const QList<QCommandLineOption> options{
        {QStringLiteral("vouchers"), QStringLiteral("Vouchers (default 100000)."), QStringLiteral("n")},
        {QStringLiteral("donors"), QStringLiteral("Donors (default 5000)."), QStringLiteral("n")},
        {QStringLiteral("heads"), QStringLiteral("Account heads (default 60)."), QStringLiteral("n")},
        {QStringLiteral("regions"), QStringLiteral("Regions (default 20)."), QStringLiteral("n")},
        {QStringLiteral("years"), QStringLiteral("Financial years from 2021 (default 6)."), QStringLiteral("n")},
        {QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("n")}};
    parser.addOptions(options);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    auto number = [&](const char* name, int fallback) {
        if (!parser.isSet(QString::fromLatin1(name)))
            return fallback;
        bool ok = false;
        const int n = parser.value(QString::fromLatin1(name)).toInt(&ok);
        if (!ok || n < 0) {
            std::cerr << "generate_books: --" << name << " needs a whole number\n";
            std::exit(2);
        }
        return n;
    };
    spec.vouchers = number("vouchers", spec.vouchers);
    spec.donors = number("donors", spec.donors);
    spec.heads = qMax(2, number("heads", spec.heads));
    spec.regions = number("regions", spec.regions);
    spec.years = qMax(1, number("years", spec.years));
    spec.seed = unsigned(number("seed", int(spec.seed)));

    const QString path = parser.positionalArguments().first();
    QFile::remove(path);
    QElapsedTimer timer;
    timer.start();
    try {
        AppDatabase db(path);
        generateBooks(db, spec);
    } catch (const std::exception& e) {
        std::cerr << "generate_books: " << e.what() << '\n';
        return 1;
    }
    std::cout << "Wrote " << spec.vouchers << " vouchers, " << spec.donors << " donors, " << spec.heads << " heads to "
              << path.toStdString() << " in " << timer.elapsed() << " ms\n";
    return 0;
}
