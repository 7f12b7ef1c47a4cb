/*
 * Names table columns as constants, in one namespace per table because names such as Quantity and
 * Attendant recur across tables. The values are plain strings, so the compiler catches a misspelt
 * constant but not a misspelt value. Columns that exist per hose are arrays, to be indexed in a
 * loop.
 */
#pragma once
// The fields the till's reports read and write, per table, spelt as the tables' layouts spell them.

#include <array>

namespace qem::reports::field {

using Name = const char*;
using PerHose = std::array<Name, 4>;

namespace PumpHist {
inline constexpr Name Attendant = "Attendant", Pump = "Pump", Hose = "Hose", Shift = "Shift";
// Index 0 is hose 1, so a hose number needs 1 taken off before it is used here or in MHose.
inline constexpr PerHose LHose{"LHose1", "LHose2", "LHose3", "LHose4"};
inline constexpr PerHose MHose{"MHose1", "MHose2", "MHose3", "MHose4"};
}  // namespace PumpHist

namespace SunHist {
// Totals holds the money of one unit in spite of its name: the work tables multiply it by Quantity
// to get a line's value.
inline constexpr Name Attendant = "Attendant", PluCode = "PluCode", Description = "Description",
                      Quantity = "Quantity", Totals = "Totals", Shift = "Shift";
}

namespace Grade {
inline constexpr Name Number = "Number", GradeName = "GradeName", Price1 = "Price1";
}

namespace TankConf {
inline constexpr Name Number = "Number", Grades = "Grades", GradeNu = "GradeNu", Level = "Level",
                      OpLevel = "OpLevel", FuelDrops = "FuelDrops";
}

namespace Totalise {
inline constexpr Name NumberHose = "NumberHose";
inline constexpr PerHose MTote{"MTote1", "MTote2", "MTote3", "MTote4"};
}  // namespace Totalise

// PumpSale and Autosale: the deliveries of a shift.
namespace Delivery {
inline constexpr Name Pump = "Pump", TIME = "TIME", Attendant = "Attendant", Quantity = "Quantity",
                      TotalCurr = "TotalCurr";
}

namespace Stock {
inline constexpr Name Plunumber = "Plunumber", Description = "Description", SellingPrice = "SellingPrice",
                      Quantity = "Quantity", VATRate = "VATRate", Markup = "Markup";
}

namespace PayType {
inline constexpr Name Number = "Number", Description = "Description", Amount = "Amount", Drop = "Drop";
}

namespace Attend {
inline constexpr Name AttendantNo = "AttendantNo", AttendantName = "AttendantName", Status = "Status",
                      TagNumber = "TagNumber";
}

namespace PumpTemp {
// The small initials of pump and description belong to the column names, unlike Pump and
// Description in other tables.
inline constexpr Name pump = "pump", description = "description", Quantity = "Quantity", Total = "Total";
}

namespace AttTemp {
inline constexpr Name Attendant = "Attendant", Car = "Car", Liters = "Liters", FuelTotal = "FuelTotal",
                      SundryQty = "SundryQty", SundryTotal = "SundryTotal";
}

namespace DebtMast {
// A C++ identifier cannot begin with a digit, so Days30 stands for the column "30Days", and
// likewise for 60 and 90.
inline constexpr Name AccNum = "AccNum", AccName = "AccName", PAdress1 = "PAdress1", PAdress2 = "PAdress2",
                      Pcode = "Pcode", Deposit = "Deposit", Disable = "Disable", OpenDate = "OpenDate",
                      Days30 = "30Days", Days60 = "60Days", Days90 = "90Days";
}

namespace DebtVech {
inline constexpr Name VechReg = "VechReg", Driver = "Driver", AccNum = "AccNum";
}

namespace DebTrans {
// Receipt and Payment are amounts: the statement lists a row under invoices or payments by which
// of them is filled. ReceiptNumber is the document's number.
inline constexpr Name AccNum = "AccNum", Period = "Period", Receipt = "Receipt", Payment = "Payment",
                      Description = "Description", Registration = "Registration", OrderNum = "OrderNum",
                      ReceiptNumber = "ReceiptNumber", Date = "Date";
}

namespace Company {
inline constexpr Name Period = "Period";
}

}  // namespace qem::reports::field
