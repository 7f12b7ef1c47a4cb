// The till's commands byte for byte, and the box's reading of them.

#include "till/drivers/petrotec/commands.h"
#include "till/drivers/petrotec/scaling.h"
#include "till/drivers/petrotec/tests/amounts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace qem::till::drivers::petrotec {
namespace {

// Unsigned bytes compare and print as 0 to 255, whatever the sign of char on the platform.
std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(StartUpRequest, IsTheSevenBytesWithTheXorCheckOfR0)
{
    // The check is sent as text: 'R' is 52 hex and '0' is 30, their XOR is 62, so the bytes 36 and
    // 32 follow.
    EXPECT_EQ(bytesOf(startUpRequest()), (std::vector<unsigned char>{0x3A, 0x52, 0x30, 0x36, 0x32, 0x0D, 0x0A}));
}

// One region's expected frames. The two prices differ in digit count, so that both the scaling and
// the filling with zeros show.
struct AuthoriseCase {
    char region;
    const char* at1234;  // the frame for a price of 12.34
    const char* at999;   // and for 9.99
};

// Lets a failing case name its region instead of dumping the struct's bytes.
void PrintTo(const AuthoriseCase& c, std::ostream* out) { *out << "region " << c.region; }

class AuthoriseByRegion : public ::testing::TestWithParam<AuthoriseCase> {};

TEST_P(AuthoriseByRegion, CarriesThePriceAsTheRegionWritesIt)
{
    const AuthoriseCase& c = GetParam();
    for (const auto& [price, expected] : {std::pair{cents(1234), c.at1234}, std::pair{cents(999), c.at999}}) {
        // PriceText takes the current regional settings here, so the expected frames with a
        // fraction hold only while the decimal separator is a point.
        const auto frame = authoriseCommand(1, 1, PriceText(c.region, price), PumpDigits::Five);
        // Stops the test before the next line would dereference a refused result.
        ASSERT_TRUE(frame) << c.region << " " << price;
        EXPECT_EQ(*frame, expected) << c.region << " " << price;
    }
}

// In ":TA11234 0999##", "A" is pump 1, the next "1" the hose, "1234" the price, and "0999" after
// the blank the limit. At 9.99 a leading zero appears only where the scaled text has three
// characters: region E sends "9990" and region C "9.99" unfilled. J matches A because the two
// differ only in money digits, which no command carries.
INSTANTIATE_TEST_SUITE_P(
    RegionsAToK, AuthoriseByRegion,
    ::testing::Values(AuthoriseCase{'A', ":TA11234 0999##\r\n", ":TA10999 0999##\r\n"},
                      AuthoriseCase{'B', ":TA11234 0999##\r\n", ":TA10999 0999##\r\n"},
                      AuthoriseCase{'C', ":TA112.34 0999##\r\n", ":TA19.99 0999##\r\n"},
                      AuthoriseCase{'D', ":TA1123.4 0999##\r\n", ":TA199.9 0999##\r\n"},
                      AuthoriseCase{'E', ":TA112340 0999##\r\n", ":TA19990 0999##\r\n"},
                      AuthoriseCase{'F', ":TA11234 0999##\r\n", ":TA10999 0999##\r\n"},
                      AuthoriseCase{'G', ":TA112.34 0999##\r\n", ":TA19.99 0999##\r\n"},
                      AuthoriseCase{'H', ":TA11234 0999##\r\n", ":TA10999 0999##\r\n"},
                      AuthoriseCase{'I', ":TA11234 0999##\r\n", ":TA10999 0999##\r\n"},
                      AuthoriseCase{'J', ":TA11234 0999##\r\n", ":TA10999 0999##\r\n"},
                      AuthoriseCase{'K', ":TA112.34 0999##\r\n", ":TA19.99 0999##\r\n"}));

TEST(Authorise, ASixDigitPumpGetsTheLowerCaseLetterAndTheLongLimit)
{
    // The address is 64 plus the pump, so pump 32 is character 96, the backquote, and pump 17
    // below is 81, "Q".
    EXPECT_EQ(*authoriseCommand(32, 4, "1234", PumpDigits::Six), ":t`41234 0999999##\r\n");
    EXPECT_EQ(*authoriseCommand(17, 2, "0999", PumpDigits::Five), ":TQ20999 0999##\r\n");
}

TEST(Authorise, WithoutAPriceTextNothingIsSent)
{
    // A region outside A to K, and a price no pump may deliver at.
    for (const std::string& text : {PriceText('L', cents(1234)), PriceText('C', text::Currency()), std::string()}) {
        // Each text in the list is empty, reached by an unknown region, by a price of zero and
        // directly; authoriseCommand itself must turn that into a refusal.
        const auto frame = authoriseCommand(1, 1, text, PumpDigits::Five);
        ASSERT_FALSE(frame) << text;
        EXPECT_EQ(frame.reason(), Reject::NoPriceText);
    }
}

TEST(PumpCommands, StopRequestAndClearAddressThePumpAndHose)
{
    struct Case {
        std::string sent, expected;
    };
    // Pumps 1 and 32 are the ends of the address range. A stop carries the address alone, while
    // the other two add the hose digit.
    const Case cases[] = {
        {stopCommand(1), ":PA##\r\n"},          {stopCommand(32), ":P`##\r\n"},
        {requestSaleCommand(1, 1), ":RA1##\r\n"}, {requestSaleCommand(17, 3), ":RQ3##\r\n"},
        {clearToIdleCommand(1, 1), ":SA1##\r\n"}, {clearToIdleCommand(32, 4), ":S`4##\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sent, c.expected);
    EXPECT_EQ(bytesOf(stopCommand(1)), (std::vector<unsigned char>{0x3A, 0x50, 0x41, 0x23, 0x23, 0x0D, 0x0A}));
}

TEST(PumpCommands, APumpOrHoseTheAddressCannotCarryIsABug)
{
    // 0 and 33 lie just outside the pumps 1 to 32. These throw instead of returning a Reject, so a
    // caller cannot mistake them for bad data from the line.
    for (int pump : {0, -1, 33}) {
        EXPECT_THROW(stopCommand(pump), std::out_of_range) << pump;
        EXPECT_THROW(requestSaleCommand(pump, 1), std::out_of_range) << pump;
    }
    // A hose travels as one digit, so -1 and 10 are the nearest values that do not fit.
    for (int hose : {-1, 10}) {
        EXPECT_THROW(clearToIdleCommand(1, hose), std::out_of_range) << hose;
        EXPECT_THROW(authoriseCommand(1, hose, "1234", PumpDigits::Five), std::out_of_range) << hose;
    }
}

TEST(CommandReading, TheBoxReadsBackEveryCommandTheTillSends)
{
    struct Case {
        std::string frame;
        Command expected;
    };
    // The start-up request must read back as a default Command. In the last case "23" is the XOR
    // of "S", "A" and "1", in hex 53, 41 and 31.
    const Case cases[] = {
        {startUpRequest(), Command{}},
        {*authoriseCommand(3, 2, "1234", PumpDigits::Five), Command{CommandKind::Authorise, 3, 2, PumpDigits::Five, "1234"}},
        {*authoriseCommand(32, 4, "12.34", PumpDigits::Six), Command{CommandKind::Authorise, 32, 4, PumpDigits::Six, "12.34"}},
        {stopCommand(5), Command{.kind = CommandKind::Stop, .pump = 5}},
        {requestSaleCommand(1, 1), Command{.kind = CommandKind::RequestSale, .pump = 1, .hose = 1}},
        {clearToIdleCommand(32, 4), Command{.kind = CommandKind::ClearToIdle, .pump = 32, .hose = 4}},
        // A command carrying its real check passes too.
        {":SA123\r\n", Command{.kind = CommandKind::ClearToIdle, .pump = 1, .hose = 1}},
    };
    for (const Case& c : cases) {
        const auto read = decodeCommand(c.frame);
        ASSERT_TRUE(read) << c.frame;
        // Comparing whole commands also proves that fields a command does not carry keep their
        // defaults, such as the hose of a stop.
        EXPECT_EQ(*read, c.expected) << c.frame;
    }
}

TEST(CommandReading, RefusesWhatTheTillMustNeverSend)
{
    struct Case {
        const char* frame;
        Reject reason;
    };
    // Each frame has one fault, so the reason is unambiguous. From ":XA1##" on, the shape and
    // placeholder are good and only the letter or layout is wrong. "@" is 64, giving pump 0, and
    // "a" is 97, giving pump 33, the first values beyond either end.
    const Case cases[] = {
        {":SA1#1\r\n", Reject::BadCheck},              // neither "##" nor the check
        {":R063\r\n", Reject::BadCheck},               // the start-up request with a wrong check
        {":R0\r\n", Reject::ShortFrame},
        {":SA1##\r\r", Reject::BadFrame},
        {":XA1##\r\n", Reject::UnknownCommand},        // no such letter
        {":S@1##\r\n", Reject::UnknownCommand},        // pump 0
        {":Sa1##\r\n", Reject::UnknownCommand},        // pump 33
        {":SA##\r\n", Reject::UnknownCommand},         // no hose
        {":SAx##\r\n", Reject::UnknownCommand},        // a hose that is no digit
        {":PA1##\r\n", Reject::UnknownCommand},        // a stop names no hose
        {":TA1 0999##\r\n", Reject::UnknownCommand},   // no price
        {":TA11234##\r\n", Reject::UnknownCommand},    // no limit
        {":tA11234 0999##\r\n", Reject::UnknownCommand},  // a 6-digit authorise with the 5-digit limit
        {":TA112 34 0999##\r\n", Reject::UnknownCommand}, // a blank inside the price
    };
    for (const Case& c : cases) {
        const auto read = decodeCommand(c.frame);
        // A frame accepted by mistake has no reason to read, so the case must end here.
        ASSERT_FALSE(read) << c.frame;
        EXPECT_EQ(read.reason(), c.reason) << c.frame;
    }
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
