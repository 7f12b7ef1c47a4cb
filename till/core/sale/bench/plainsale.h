#pragma once
// The row writes of a completed shop sale done straight with prepared statements in one
// transaction: the lines read from SaleTemp and deleted there, the pay type's total, the receipt
// record, and per line SaleMast, the stock on hand, Sundry, SunTemp and SunHist. No checks, no
// receipt, no settings file: the least any completion of the same sale must write.

#include "platform/db/bench/plainsqlite.h"

#include <memory>
#include <string>

namespace qem::till::core::sale::bench {

using db::bench::PlainConnection;
using db::bench::PlainStatement;

struct PlainReceipt {
    std::string invoice;
    std::string payType;
    std::string cashier;
    std::string date;
    std::string time;
    int shift = 0;
};

class PlainSale {
public:
    explicit PlainSale(PlainConnection& connection);

    // Returns the number of lines moved.
    int complete(const PlainReceipt& receipt);

private:
    PlainConnection& connection_;
    std::unique_ptr<PlainStatement> readLines_;
    std::unique_ptr<PlainStatement> deleteLine_;
    std::unique_ptr<PlainStatement> payType_;
    std::unique_ptr<PlainStatement> repRec_;
    std::unique_ptr<PlainStatement> saleMast_;
    std::unique_ptr<PlainStatement> stock_;
    std::unique_ptr<PlainStatement> sundry_;
    std::unique_ptr<PlainStatement> sunTemp_;
    std::unique_ptr<PlainStatement> sunHist_;
};

}  // namespace qem::till::core::sale::bench
