/*
 * Holds a whole pump file in memory as plain structs, one per section, and walks them in one fixed
 * order. The walk hands each member to a visitor together with its key, so the same list serves
 * for filling a state from a file and for writing a state out. The state type is a template
 * parameter, which lets a const state be walked for writing and a mutable one for loading. The
 * initialisers are the defaults: a value the visitor leaves alone keeps what a new PumpFileState
 * has.
 */
#pragma once
// Everything a pump's file "Pump<n>.Ini" holds, section by section, with the values a missing
// file or key reads as: not delivering, no sale pending, hose 0, every flag clear.

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/onebasedarray.h"
#include "domain/pumpfile/pumpkeys.h"
#include "platform/text/currency.h"

#include <optional>
#include <string>

namespace qem::domain::pumpfile {

// Equality compares member by member, doubles exactly, so a single differing total makes two
// states unequal.
struct PumpFileState {
    struct MainSection {
        std::string Status;
        bool IdleToDisp = false;
        bool IdleToSale = false;
        int Hose = 0;
        int HoseRaised = 0;
        bool ForceSale = false;
        std::string TagNumber;
        bool Disabled = false;
        // Indexed by hose number, 1 to 4, not from 0; the braces start every hose as not disabled.
        OneBasedArray<bool, HosesPerPump> DisableHose{};
        int PumpType = 0;
        int Pump = 0;
        int Call = 0;
        int SaleLoop = 0;
        friend bool operator==(const MainSection&, const MainSection&) = default;
    };
    struct SaleSection {
        text::Currency Money;
        double Liter = 0.0;
        text::Currency PPL;
        double LiterTote = 0.0;
        std::string Attendant;
        // The one flag that starts set: with a default of false, a missing file would look like a
        // pump with a sale still to be posted.
        bool SaleOK = true;  // 1: no sale pending
        OneBasedArray<bool, SaleSteps> Step{};  // One .. Seven
        OneBasedArray<double, HosesPerPump> Mechanical{};
        OneBasedArray<double, HosesPerPump> Electronic{};
        friend bool operator==(const SaleSection&, const SaleSection&) = default;
    };
    struct DebtorSection {
        std::string AccNum;
        std::string AccName;
        std::string VechNum;
        bool Debtor = false;
        std::string FleetNum;
        std::string Driver;
        std::string DriverNum;
        std::string OrderNum;
        std::string OdoMeter;
        friend bool operator==(const DebtorSection&, const DebtorSection&) = default;
    };
    struct TotesSection {
        double Hose1 = 0.0;
        OneBasedArray<double, HosesPerPump> HoseCall{};
        OneBasedArray<double, HosesPerPump> HoseInit{};
        OneBasedArray<double, HosesPerPump> HoseSale{};
        friend bool operator==(const TotesSection&, const TotesSection&) = default;
    };
    struct ProtSection {
        // An empty text and an absent key are different here, which a plain string could not tell
        // apart.
        std::optional<std::string> TokSlow;  // absent: each reader has its own default
        friend bool operator==(const ProtSection&, const ProtSection&) = default;
    };
    struct EnableSection {
        bool Enable = false;
        friend bool operator==(const EnableSection&, const EnableSection&) = default;
    };
    struct GilbarcoSection {
        bool New = false;
        friend bool operator==(const GilbarcoSection&, const GilbarcoSection&) = default;
    };

    MainSection Main;
    SaleSection Sale;
    DebtorSection Debtor;
    TotesSection Totes;
    ProtSection Prot;
    // Bulk and Mod87 share one type; only the keys in the walk below tell their sections apart.
    EnableSection Bulk;
    EnableSection Mod87;
    GilbarcoSection Gilbarco;

    friend bool operator==(const PumpFileState&, const PumpFileState&) = default;
};

// Calls visit(key, member) for every value of the file, in the order a fresh file is written.
// The one list that ties each member to its key, for loading and saving alike.
template <typename State, typename Visit>
void forEachPumpFileValue(State& state, Visit&& visit)
{
    namespace k = pumpkeys;
    // The order of the visits is the order of the keys in a newly saved file, so moving a line
    // changes the file's layout. A member added to a section must also be visited here, or it will
    // be neither loaded nor saved.
    auto& main = state.Main;
    visit(k::Status, main.Status);
    visit(k::IdleToDisp, main.IdleToDisp);
    visit(k::IdleToSale, main.IdleToSale);
    visit(k::Hose, main.Hose);
    visit(k::HoseRaised, main.HoseRaised);
    visit(k::ForceSale, main.ForceSale);
    visit(k::TagNumber, main.TagNumber);
    visit(k::Disabled, main.Disabled);
    // Hose numbers run from 1 because both the key function and the array count that way; the key
    // function throws for a number outside 1..4.
    for (int hose = 1; hose <= static_cast<int>(HosesPerPump); ++hose)
        visit(k::DisableHose(hose), main.DisableHose[hose]);
    visit(k::PumpType, main.PumpType);
    visit(k::Pump, main.Pump);
    visit(k::Call, main.Call);
    visit(k::SaleLoop, main.SaleLoop);

    auto& sale = state.Sale;
    visit(k::Money, sale.Money);
    visit(k::Liter, sale.Liter);
    visit(k::PPL, sale.PPL);
    visit(k::LiterTote, sale.LiterTote);
    visit(k::Attendant, sale.Attendant);
    visit(k::SaleOK, sale.SaleOK);
    // Step 1 goes with key "One" and step 7 with "Seven"; the number itself never appears in the
    // file.
    for (int step = 1; step <= static_cast<int>(SaleSteps); ++step)
        visit(k::Step(step), sale.Step[step]);
    for (int hose = 1; hose <= static_cast<int>(HosesPerPump); ++hose)
        visit(k::Mechanical(hose), sale.Mechanical[hose]);
    for (int hose = 1; hose <= static_cast<int>(HosesPerPump); ++hose)
        visit(k::Electronic(hose), sale.Electronic[hose]);

    auto& debtor = state.Debtor;
    visit(k::AccNum, debtor.AccNum);
    visit(k::AccName, debtor.AccName);
    visit(k::VechNum, debtor.VechNum);
    visit(k::Debtor, debtor.Debtor);
    visit(k::FleetNum, debtor.FleetNum);
    visit(k::Driver, debtor.Driver);
    visit(k::DriverNum, debtor.DriverNum);
    visit(k::OrderNum, debtor.OrderNum);
    visit(k::OdoMeter, debtor.OdoMeter);

    auto& totes = state.Totes;
    // Key "Hose1" stands alone and is not one of the numbered families, whose names add Call, Init
    // or Sale to the hose.
    visit(k::TotesHose1, totes.Hose1);
    for (int hose = 1; hose <= static_cast<int>(HosesPerPump); ++hose)
        visit(k::HoseCall(hose), totes.HoseCall[hose]);
    for (int hose = 1; hose <= static_cast<int>(HosesPerPump); ++hose)
        visit(k::HoseInit(hose), totes.HoseInit[hose]);
    for (int hose = 1; hose <= static_cast<int>(HosesPerPump); ++hose)
        visit(k::HoseSale(hose), totes.HoseSale[hose]);

    // The key is declared for std::string but the member is an optional of it, so a visitor has to
    // accept this pair as well as those where both types agree.
    visit(k::TokSlow, state.Prot.TokSlow);
    visit(k::BulkEnable, state.Bulk.Enable);
    visit(k::Mod87Enable, state.Mod87.Enable);
    visit(k::GilbarcoNew, state.Gilbarco.New);
}

}  // namespace qem::domain::pumpfile
