#pragma once
// A pump as a customer uses it, whatever its maker: lift the nozzle, fill up once the till has
// authorised the pump, hang up, and drive off once the till has read the sale.

#include "platform/text/currency.h"

namespace qem::testing::simulators::common {

class CustomerPump {
public:
    virtual ~CustomerPump() = default;

    virtual int number() const = 0;
    // At rest and priced: a customer may drive up.
    virtual bool readyForCustomer() const = 0;
    // The till has authorised the pump: fuel flows when the customer fills up.
    virtual bool authorised() const = 0;
    // Litres and money counted for the current (or last) delivery.
    virtual double metered() const = 0;
    virtual text::Currency meteredMoney() const = 0;
    // The smallest volume the meter counts.
    virtual double meterStep() const = 0;
    // The delivery has ended and the till has read its sale since.
    virtual bool saleRead() const = 0;

    virtual void liftNozzle() = 0;
    virtual void deliver(double litres) = 0;
    virtual void hangUp() = 0;
    virtual void returnToIdle() = 0;
};

// The pumps customers may use, by number; throws std::out_of_range for a pump it does not have.
class CustomerPumps {
public:
    virtual ~CustomerPumps() = default;
    virtual CustomerPump& customerPump(int number) = 0;
};

}  // namespace qem::testing::simulators::common
