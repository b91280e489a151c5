#include "sample_data.h"

#include "app_database.h"

namespace SampleData {

void seed(AppDatabase&) {}

} // namespace SampleData
