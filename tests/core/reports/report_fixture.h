#pragma once

#include "capturing_report_sink.h"
#include "database/app_database.h"
#include "pdf/report_document.h"
#include "settings/global_settings.h"

#include <gtest/gtest.h>
#include <QList>

// An in-memory book with a few helpers for writing rows, and the period 1 April 2025 to 31 March 2026.
class ReportFixture : public ::testing::Test {
protected:
    ReportFixture();

    QString head(const QString& name, const QString& category, qint64 sequence = 0);
    QString donor(qint64 code, const QString& name, std::optional<QString> family = {}, std::optional<QString> region = {});
    void region(const QString& name, const QString& code);
    QString voucher(const QString& headId, double amount, const QString& date, const QString& voucherNo = "V",
                    std::optional<QString> memberId = {}, std::optional<QString> description = {},
                    std::optional<qint64> ref = {});

    AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
    GlobalSettings settings;
    QDate today{2026, 1, 5};
    int m_ids = 0;
};

// All texts of a block list: paragraphs of text blocks and every cell's text.
QStringList textsOf(const report::BlockList& blocks);
