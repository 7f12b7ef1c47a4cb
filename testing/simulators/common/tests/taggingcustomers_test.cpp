// Customers who show tags: a set's next tag only once the reader has read the one shown, the tag
// taken along when the customer goes, and the sets in turn.

#include "testing/simulators/common/taggingcustomers.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace qem::testing::simulators::common::testing {
namespace {

// A pump without rules of its own: it notes the nozzle and reports whatever authorisation the test
// sets. Refusals and state changes are left out, so what the tests observe comes from the wrapper
// around it.
class BarePump final : public CustomerPump {
public:
    explicit BarePump(int number) : number_(number) {}
    int number() const override { return number_; }
    bool readyForCustomer() const override { return true; }
    bool authorised() const override { return authorised_; }
    double metered() const override { return 0; }
    text::Currency meteredMoney() const override { return {}; }
    double meterStep() const override { return 0.01; }
    bool saleRead() const override { return false; }
    void liftNozzle() override { lifted = true; }
    void deliver(double) override {}
    void hangUp() override { lifted = false; }
    void returnToIdle() override {}

    bool authorised_ = false;
    bool lifted = false;

private:
    int number_;
};

class BarePumps final : public CustomerPumps {
public:
    CustomerPump& customerPump(int number) override
    {
        // Only pumps 1 and 2 exist, which lets a test ask for pump 3 and see the exception come
        // through the wrapper.
        if (number < 1 || number > 2)
            throw std::out_of_range("no pump");
        // The first request builds the pump and later ones return the same object; map nodes stay
        // put, so references held by the wrapper or a test remain valid.
        return pumps_.try_emplace(number, number).first->second;
    }
    BarePump& pump(int number) { return static_cast<BarePump&>(customerPump(number)); }

private:
    std::map<int, BarePump> pumps_;
};

// The heads by pump, as a reader's simulator holds them.
class Heads final : public TagPresenter {
public:
    void present(int pump, const std::string& tag) override { shown[pump] = tag; }
    void takeAway(int pump) override { shown.erase(pump); }
    int reads(int pump) const override { return readCount.contains(pump) ? readCount.at(pump) : 0; }
    // Counts without looking for a tag, so a test calls it only while one is shown.
    void read(int pump) { ++readCount[pump]; }

    std::map<int, std::string> shown;
    std::map<int, int> readCount;
};

// The pumps, heads and told list are declared before the customers, which refer to them, so they
// are built first and destroyed last.
class TaggingCustomersTest : public ::testing::Test {
protected:
    BarePumps pumps;
    Heads heads;
    std::vector<std::pair<int, std::string>> told;
    TaggingCustomers customers{pumps, heads, {{"AAA"}, {"ACC", "ATT"}}, [this](int pump, const std::string& tag) {
                                   told.emplace_back(pump, tag);
                               }};
};

TEST_F(TaggingCustomersTest, TheTagIsShownBeforeTheNozzleIsLiftedAndTakenAlongAtHangUp)
{
    CustomerPump& pump = customers.customerPump(1);
    pump.liftNozzle();
    EXPECT_EQ(heads.shown.at(1), "AAA");
    EXPECT_TRUE(pumps.pump(1).lifted);
    heads.read(1);
    EXPECT_FALSE(pump.authorised());
    EXPECT_EQ(heads.shown.at(1), "AAA") << "a set of one stays shown";
    pump.hangUp();
    EXPECT_FALSE(heads.shown.contains(1));
    EXPECT_FALSE(pumps.pump(1).lifted);
}

// Heads does not report a read to anyone, so the wrapper can only notice it when the test next
// calls authorised(); that poll is what moves the set from ACC to ATT.
TEST_F(TaggingCustomersTest, ASetsNextTagFollowsOnlyOnceTheShownOneWasRead)
{
    // Uses up the AAA set, so that pump 2's customer gets the set of two.
    customers.customerPump(1).liftNozzle();  // the first set
    CustomerPump& pump = customers.customerPump(2);
    pump.liftNozzle();
    EXPECT_EQ(heads.shown.at(2), "ACC");
    EXPECT_FALSE(pump.authorised());
    EXPECT_EQ(heads.shown.at(2), "ACC") << "not read yet";
    heads.read(2);
    EXPECT_FALSE(pump.authorised());
    EXPECT_EQ(heads.shown.at(2), "ATT");
    pumps.pump(2).authorised_ = true;
    heads.read(2);
    EXPECT_TRUE(pump.authorised());
    // ACC appears once although authorised() was polled before its read: only a newly shown tag is
    // told.
    EXPECT_EQ(told, (std::vector<std::pair<int, std::string>>{{1, "AAA"}, {2, "ACC"}, {2, "ATT"}}));
}

TEST_F(TaggingCustomersTest, TheSetsComeInTurnAndAnEmptyOneIsRefused)
{
    CustomerPump& pump = customers.customerPump(1);
    // Three arrivals over two sets take sets 0, 1 and 0 again. The second leaves with ATT unshown,
    // and the next still starts at the first tag of its own set.
    for (const char* first : {"AAA", "ACC", "AAA"}) {
        pump.liftNozzle();
        EXPECT_EQ(heads.shown.at(1), first);
        pump.returnToIdle();
    }
    EXPECT_THROW(customers.customerPump(3), std::out_of_range);
    // The callback is empty here, so the refusal must come before anything calls it.
    EXPECT_THROW(TaggingCustomers(pumps, heads, {{"AAA"}, {}}, {}), std::invalid_argument);
    EXPECT_THROW(TaggingCustomers(pumps, heads, {}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace qem::testing::simulators::common::testing
