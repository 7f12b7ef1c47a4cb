/*
 * Drives the customer display over a serial port and switches it between sale texts and an idle
 * text. Timer1 repeats the idle text; ShowItem stops both timers so that a sale stays visible,
 * ShowChange starts Timer2, and Timer2 hands back to Timer1. The methods that send text return at
 * once while PoleDisplayEnabled is false, a flag that OpenPole sets from the settings. The timers
 * need a running Qt event loop.
 */
#include "till/devices/poledisplay.h"

#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "platform/text/padding.h"
#include "platform/text/regionalsettings.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/settingsport.h"

#include <chrono>
#include <exception>
#include <optional>

namespace qem::till::devices {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view OpeningByte = "\x16";
constexpr std::string_view ClearSequence = "\x0E\x0C";
constexpr std::string_view NextLine = "\x12";

constexpr std::size_t DescriptionWidth = 8;
constexpr auto PauseBetweenLines = 100ms;

// The rates the display can be set to; any other number leaves the rate as it was.
std::optional<comm::TBaud> poleRate(int rate)
{
    // A rate such as 19200 is not in the list and gives nothing, so the caller keeps the port's
    // present rate.
    switch (rate) {
    case 1200: return comm::TBaud::b1200;
    case 2400: return comm::TBaud::b2400;
    case 4800: return comm::TBaud::b4800;
    case 9600: return comm::TBaud::b9600;
    case 38400: return comm::TBaud::b38400;
    default: return std::nullopt;
    }
}

std::string amount(text::Currency value)
{
    // The number of decimals comes from the regional settings, not from the value.
    const text::RegionalSettings& settings = text::RegionalSettings::current();
    return floatToStrF(value, text::FloatFormat::Number, 18, settings.currencyDecimals, settings);
}

std::string money(text::Currency value)
{
    return text::RegionalSettings::current().currencySymbol + " " + amount(value);
}

}  // namespace

TfrmPoleDisplay::TfrmPoleDisplay(clock::Clock& clock) : clock_(clock)
{
    // Handler and timers are set up before OpenPole, so an error while connecting already reaches
    // Caption.
    Comm1.OnComError = [this](comm::TComm& sender, int code) { Comm1ComError(sender, code); };
    Timer1.setInterval(5000);
    Timer2.setInterval(80000);
    QObject::connect(&Timer1, &QTimer::timeout, [this] { Timer1Timer(); });
    QObject::connect(&Timer2, &QTimer::timeout, [this] { Timer2Timer(); });
    OpenPole();
}

void TfrmPoleDisplay::OpenPole()
{
    try {
        namespace k = qem::settings::qempos::PoleDisplay;
        const qem::settings::QemPosIniFile settings = core::tillSettingsFile();
        // Stored before the early return, so reopening after the display was switched off in the
        // settings also silences the other methods.
        PoleDisplayEnabled = settings.read(k::Enabled);
        if (!PoleDisplayEnabled) return;
        const std::string port = settings.read(k::Port);
        if (const auto rate = poleRate(settings.read(k::Baud))) Comm1.Baud = *rate;
        // The opening byte and the idle timer wait for a connected port.
        if (!connectSettingPort(Comm1, port)) return;
        Comm1.SendString(OpeningByte);
        Timer1.start();
    } catch (const std::exception&) {
        // A display that cannot be opened must not keep the till from starting.
    }
}

void TfrmPoleDisplay::ClearPole()
{
    if (!PoleDisplayEnabled) return;
    Comm1.SendString(ClearSequence);
}

void TfrmPoleDisplay::ShowItem(std::string_view description, text::Currency lineAmount, text::Currency runningTotal)
{
    if (!PoleDisplayEnabled) return;
    Timer1.stop();
    // A Timer2 still running from the last change display would restart the idle text in the
    // middle of this sale.
    Timer2.stop();
    ClearPole();
    // Cuts long names and pads short ones to eight bytes: "Diesel 50ppm" is shown as "Diesel 5".
    // An empty description is allowed and becomes blanks.
    const std::string_view shown = description.substr(0, DescriptionWidth);
    Comm1.SendString(text::PadRight(shown, static_cast<int>(DescriptionWidth)) + " :  " +
                     text::PadRight(amount(lineAmount), 6));
    // Blocks the caller for 100 ms between the two texts; going through clock_ lets a substitute
    // clock control the wait.
    clock_.sleepFor(PauseBetweenLines);
    Comm1.SendString("Total : " + money(runningTotal));
}

void TfrmPoleDisplay::ShowChange(text::Currency tendered, text::Currency change)
{
    if (!PoleDisplayEnabled) return;
    ClearPole();
    Comm1.SendString("Tend : " + text::RegionalSettings::current().currencySymbol + " " +
                     text::PadRight(amount(tendered), 10));
    Comm1.SendString(NextLine);
    Comm1.SendString("Change : " + money(change));
    // Starting a running QTimer begins its interval again, so a second change display gets its
    // full 80 s.
    Timer2.start();
}

void TfrmPoleDisplay::ShowTillClosed()
{
    if (!PoleDisplayEnabled) return;
    ClearPole();
    Comm1.SendString("*** TILL  CLOSED ***");
    Comm1.SendString("*** PLEASE WAIT  ***");
    Comm1.ClosePort();
}

void TfrmPoleDisplay::Timer1Timer()
{
    if (!PoleDisplayEnabled) return;
    ClearPole();
    Comm1.SendString("   " + text::timeToStr(clock_.now()) + "      " + "Next Customer Please");
}

void TfrmPoleDisplay::Timer2Timer()
{
    // Timer1 first fires 5 s after this start, so the idle text appears about 85 s after the
    // change. Timer2 repeats by default, and stopping it makes it act once.
    Timer1.start();
    Timer2.stop();
}

void TfrmPoleDisplay::Comm1ComError(comm::TComm&, int ECode) { Caption = std::to_string(ECode); }

}  // namespace qem::till::devices
