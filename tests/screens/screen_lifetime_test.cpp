#include "manage_account_heads_screen_state.h"
#include "manage_donors_screen_state.h"
#include "manage_regions_screen_state.h"
#include "screen_fixture.h"
#include "view_transactions_screen_state.h"

#include <QThread>

// A screen closed while its load is still queued on the database: the answer
// arrives for a state that is gone and must be dropped, not written into it.
template <typename State>
class ScreenLifetime : public ScreenTest {};

using States = ::testing::Types<ManageRegionsScreenState, ManageAccountHeadsScreenState, ManageDonorsScreenState,
                                ViewTransactionsScreenState>;
TYPED_TEST_SUITE(ScreenLifetime, States);

TYPED_TEST(ScreenLifetime, AnswerForAClosedScreenIsDropped)
{
    this->addHead("Donation", "Income");
    this->addDonor(1, "Anna");
    this->db().post([](AppDatabase&) { QThread::msleep(50); }); // keeps the worker busy
    auto* state = new TypeParam;
    state->load();
    delete state;
    this->settle(200);
    SUCCEED();
}
