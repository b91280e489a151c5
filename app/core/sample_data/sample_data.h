#pragma once

class AppDatabase;

// The fixed demonstration data set of the sample database.
namespace SampleData {

// Writes the whole set into an empty database. The caller opens the
// transaction around it, so a failure leaves nothing behind.
void seed(AppDatabase& db);

} // namespace SampleData
