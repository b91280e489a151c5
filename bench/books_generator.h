#pragma once

#include <QString>

class AppDatabase;

// A made-up but realistic set of books of any size: heads in both
// categories, donors spread over regions, vouchers over several financial
// years, some booked against donors, some with manual ledger references.
struct BooksSpec {
    int vouchers = 100000;
    int donors = 5000;
    int heads = 60;
    int regions = 20;
    int firstYear = 2021; // financial years start on 1 April of this year
    int years = 6;
    unsigned seed = 20261218;
};

void generateBooks(AppDatabase& db, const BooksSpec& spec);
