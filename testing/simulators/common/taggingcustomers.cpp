/*
 * Wraps each pump so that a customer shows tags to the reader around the normal use of the nozzle.
 * Lifting the nozzle picks the next set and shows its first tag, polling for authorisation moves
 * on through the set, and hanging up or returning to idle takes the tag away. The sets are handed
 * out in turn across all pumps.
 */
#include "testing/simulators/common/taggingcustomers.h"

#include <stdexcept>

namespace qem::testing::simulators::common {

class TaggingCustomers::Pump final : public CustomerPump {
public:
    Pump(TaggingCustomers& owner, CustomerPump& pump) : owner_(owner), pump_(pump) {}

    int number() const override { return pump_.number(); }
    bool readyForCustomer() const override { return pump_.readyForCustomer(); }
    double metered() const override { return pump_.metered(); }
    text::Currency meteredMoney() const override { return pump_.meteredMoney(); }
    double meterStep() const override { return pump_.meterStep(); }
    bool saleRead() const override { return pump_.saleRead(); }
    void deliver(double litres) override { pump_.deliver(litres); }

    // The customer waits for it: once the reader has read the tag shown, the set's next one.
    bool authorised() const override
    {
        if (pump_.authorised())
            return true;
        // A reader count above the one noted at showing means this tag was read without releasing
        // the pump: noted at 2, the next tag follows at 3. After the last tag nothing more is
        // shown, and that tag stays in place.
        if (set_ && next_ < set_->size() && owner_.presenter_.reads(number()) > readsWhenShown_)
            show();
        return false;
    }

    void liftNozzle() override
    {
        set_ = &owner_.nextSet();
        next_ = 0;
        // Shown before the nozzle is lifted, so the tag is already at the reader when the pump
        // reports the lift.
        show();
        pump_.liftNozzle();
    }

    void hangUp() override
    {
        leave();
        pump_.hangUp();
    }

    void returnToIdle() override
    {
        leave();
        pump_.returnToIdle();
    }

private:
    void show() const
    {
        const std::string& tag = (*set_)[next_++];
        // Noted before the tag is presented, so that a read made during that call still counts as
        // a read of this tag.
        readsWhenShown_ = owner_.presenter_.reads(number());
        owner_.presenter_.present(number(), tag);
        if (owner_.shown_)
            owner_.shown_(number(), tag);
    }

    void leave()
    {
        // Without a set, later polls for authorisation show no further tag until the nozzle is
        // lifted again.
        set_ = nullptr;
        owner_.presenter_.takeAway(number());
    }

    TaggingCustomers& owner_;
    CustomerPump& pump_;
    // The customer's tags and the next to show; authorised() is asked while waiting, so it moves on.
    const TagSet* set_ = nullptr;
    mutable std::size_t next_ = 0;
    mutable int readsWhenShown_ = 0;
};

TaggingCustomers::TaggingCustomers(CustomerPumps& pumps, TagPresenter& presenter, std::vector<TagSet> sets,
                                   Shown shown)
    : pumps_(pumps), presenter_(presenter), sets_(std::move(sets)), shown_(std::move(shown))
{
    // An empty list would make nextSet divide by zero, and an empty set would make show read past
    // its end.
    if (sets_.empty())
        throw std::invalid_argument("tagging customers need a tag to show");
    for (const TagSet& set : sets_)
        if (set.empty())
            throw std::invalid_argument("a customer's set of tags is empty");
}

TaggingCustomers::~TaggingCustomers() = default;

CustomerPump& TaggingCustomers::customerPump(int number)
{
    // Made at the first request and then kept, so that a customer's place in the set lasts between
    // calls.
    auto& wrapped = wrapped_[number];
    if (!wrapped)
        wrapped = std::make_unique<Pump>(*this, pumps_.customerPump(number));
    return *wrapped;
}

// With 3 sets, arrivals 0, 1, 2 and 3 get sets 0, 1, 2 and 0.
const TagSet& TaggingCustomers::nextSet() { return sets_[arrivals_++ % sets_.size()]; }

}  // namespace qem::testing::simulators::common
