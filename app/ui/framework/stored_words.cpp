#include "ui/framework/stored_words.h"

#include <QCoreApplication>

QString categoryText(const QString& storedCategory)
{
    if (storedCategory == QLatin1String("Income"))
        return QCoreApplication::translate("StoredWords", "Income");
    if (storedCategory == QLatin1String("Expense"))
        return QCoreApplication::translate("StoredWords", "Expense");
    return storedCategory;
}

QString headTypeText(const QString& storedType)
{
    if (storedType == QLatin1String("General"))
        return QCoreApplication::translate("StoredWords", "General");
    if (storedType == QLatin1String("Personal"))
        return QCoreApplication::translate("StoredWords", "Personal");
    return storedType;
}
