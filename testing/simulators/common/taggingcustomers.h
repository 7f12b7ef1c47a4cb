#pragma once
// Customers who show a tag at their pump's reader before lifting the nozzle, whatever the reader's
// maker. Each arrival takes the next of the station's tag sets in turn (a set is shown one tag a
// read: an account's tag, then an attendant's, for one authorisation); the tag goes when the
// customer hangs up or gives up.

#include "testing/simulators/common/customerpump.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qem::testing::simulators::common {

// The reader's heads as the customers meet them, by pump.
class TagPresenter {
public:
    virtual ~TagPresenter() = default;
    virtual void present(int pump, const std::string& tag) = 0;
    virtual void takeAway(int pump) = 0;
    // Reads at the pump's head that found a tag there.
    virtual int reads(int pump) const = 0;
};

using TagSet = std::vector<std::string>;

class TaggingCustomers final : public CustomerPumps {
public:
    using Shown = std::function<void(int pump, const std::string& tag)>;

    // `sets`: at least one, none empty; `shown` hears of every tag shown. Throws
    // std::invalid_argument for an empty set.
    TaggingCustomers(CustomerPumps& pumps, TagPresenter& presenter, std::vector<TagSet> sets, Shown shown);
    ~TaggingCustomers() override;

    CustomerPump& customerPump(int number) override;

private:
    class Pump;
    const TagSet& nextSet();

    CustomerPumps& pumps_;
    TagPresenter& presenter_;
    std::vector<TagSet> sets_;
    Shown shown_;
    std::size_t arrivals_ = 0;
    std::map<int, std::unique_ptr<Pump>> wrapped_;
};

}  // namespace qem::testing::simulators::common
