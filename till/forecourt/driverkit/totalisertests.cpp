/*
 * Judges a pump by comparing totals already stored in its pump file: call against sale, init
 * against sale, and sale against call after a delivery. The call and initial tests keep the pump's
 * run of mismatches through counted, then let the VTotesEnabled switch overrule the outcome; a
 * mismatch that matters ends in raiseVariance. The sale test stands apart: it touches neither
 * count nor switch and returns a verdict to its caller. Nothing here lowers PumpVariance again.
 */
#include "till/forecourt/driverkit/totalisertests.h"

#include "domain/pumpfile/pumpfile.h"

#include <algorithm>

namespace qem::till::forecourt::driverkit {

namespace {

namespace k = domain::pumpfile::pumpkeys;

constexpr int toteFirstHose = 1;
constexpr int toteLastHose = 4;

bool toteHoseKnown(int hose) { return hose >= toteFirstHose && hose <= toteLastHose; }

// The key keeps its section and name and changes type alone, so the same stored entry is read as
// money. Currency compares exactly, where two doubles could differ by a rounding.
domain::pumpfile::PumpKey<text::Currency> asMoney(const domain::pumpfile::PumpKey<double>& key)
{
    return {key.section, key.name};
}
domain::pumpfile::PumpKey<std::string> asText(const domain::pumpfile::PumpKey<double>& key)
{
    return {key.section, key.name};
}

}  // namespace

domain::pumpfile::PumpKey<text::Currency> callTotal(int hose) { return asMoney(k::HoseCall(hose)); }
domain::pumpfile::PumpKey<text::Currency> initTotal(int hose) { return asMoney(k::HoseInit(hose)); }
domain::pumpfile::PumpKey<text::Currency> saleTotal(int hose) { return asMoney(k::HoseSale(hose)); }

// Keeps the count of failures in a row: one equal reading sets it to 0 whatever it was. Code that
// looks at the count must do so after this.
ToteMatch TotaliserTests::counted(int pump, bool equal)
{
    auto& count = context_.pumps[pump].ToteMismatchCount;
    count = equal ? 0 : count + 1;
    return equal ? ToteMatch::Equal : ToteMatch::NotEqual;
}

// The comparison and the pause come before the switch is looked at, so a known hose costs the
// pause even with the tests off, and the count just made is then wiped. With the tests off an
// unknown hose gives Equal too, not NoTest.
pacing::Task<ToteMatch> TotaliserTests::TestCallTotes(int pump, int hose)
{
    ToteMatch result = ToteMatch::NoTest;
    if (toteHoseKnown(hose)) {
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        result = counted(pump, stored.read(callTotal(hose)) == stored.read(saleTotal(hose)));
        co_await context_.pacer.pause(AfterCallTest);
    }
    if (!context_.settings.VTotesEnabled) {
        context_.pumps[pump].ToteMismatchCount = 0;
        co_return ToteMatch::Equal;
    }
    // No threshold here: a second mismatch in a row raises again and calls the panel again.
    if (result == ToteMatch::NotEqual)
        raiseVariance(pump, ToteFix::OnCall);
    co_return result;
}

ToteMatch TotaliserTests::initResult(int pump, ToteMatch result)
{
    if (!context_.settings.VTotesEnabled) {
        context_.pumps[pump].ToteMismatchCount = 0;
        return ToteMatch::Equal;
    }
    // Raised once, at the third failure in a row.
    constexpr int raiseAt = 3;
    // Equality, not at least: at counts 4 and 5 the panel is left alone. An equal reading sets the
    // count to 0, so three new failures raise it again.
    if (result == ToteMatch::NotEqual && context_.pumps[pump].ToteMismatchCount == raiseAt)
        raiseVariance(pump, ToteFix::OnInit);
    return result;
}

ToteMatch TotaliserTests::TestInitTotes(int pump)
{
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // counted runs first, as the argument, so initResult sees the count with this reading in it.
    return initResult(pump, counted(pump, stored.read(initTotal(1)) == stored.read(saleTotal(1))));
}

ToteMatch TotaliserTests::TestInitTotesMpd(int pump)
{
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    const int hoses = context_.pumps[pump].PumpHoseCount;
    ToteMatch result = ToteMatch::NotEqual;
    if (hoses >= 1)
        result = counted(pump, stored.read(initTotal(1)) == stored.read(saleTotal(1)));
    // The known hoses end at 4, so a pump with 6 is looked at up to the fourth. The loop ends at
    // the first difference, so one test counts at most one failure.
    for (int hose = 2; hose <= std::min(hoses, toteLastHose) && result == ToteMatch::Equal; ++hose) {
        if (stored.read(initTotal(hose)) != stored.read(saleTotal(hose)))
            result = counted(pump, false);
    }
    return initResult(pump, result);
}

SaleTotes TotaliserTests::saleTest(int pump, int hose, bool forceEveryHose)
{
    if (!toteHoseKnown(hose))
        return SaleTotes::Bad;
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    const text::Currency atCall = stored.read(callTotal(hose));
    const text::Currency afterSale = stored.read(saleTotal(hose));
    if (afterSale > atCall)
        return SaleTotes::Advanced;
    if (afterSale < atCall)
        return SaleTotes::Bad;
    // Reached when the totals are equal. ForceSale then turns the verdict into Bad and takes both
    // marks back, so the sale step and the call totals count as not done; for hose 2 this needs
    // forceEveryHose.
    if ((forceEveryHose || hose == 1) && stored.read(k::ForceSale)) {
        auto& state = context_.pumps[pump];
        state.SaleStepDone[1] = false;
        state.PumpCallTotesRead = false;
        return SaleTotes::Bad;
    }
    return SaleTotes::Unchanged;
}

SaleTotes TotaliserTests::TestSaleTotes(int pump, int hose)
{
    const SaleTotes result = saleTest(pump, hose, false);
    if (context_.config.DebugSaleInfo && toteHoseKnown(hose)) {
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        voice_.pumpHoseLog(pump, hose,
                           "TEST SALE RESULT = " + std::to_string(static_cast<int>(result)) +
                               " After Sale Tote = " + stored.read(asText(k::HoseSale(hose)), "0") +
                               " Before Sale Tote = " + stored.read(asText(k::HoseCall(hose)), "0"));
    }
    return result;
}

SaleTotes TotaliserTests::TestSaleTotesMpd(int pump, int hose)
{
    const SaleTotes result = saleTest(pump, hose, true);
    if (result == SaleTotes::Unchanged) {
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        // The doubles are for the log alone; the comparison was made in money.
        voice_.saleLog(pump, "Tote Test Equel Totes", 1, stored.read(callTotal(hose)).toDouble(),
                       stored.read(saleTotal(hose)).toDouble());
    }
    return result;
}

void TotaliserTests::raiseVariance(int pump, ToteFix kind)
{
    // Set before the panel is called, so the variance stands even if the link is unset or throws.
    context_.pumps[pump].PumpVariance = true;
    try {
        if (context_.links.ShowToteFixPanel)
            context_.links.ShowToteFixPanel(kind);
    } catch (...) {
        // The tile shows the variance; the panel is the supervisor's shortcut.
    }
}

}  // namespace qem::till::forecourt::driverkit
