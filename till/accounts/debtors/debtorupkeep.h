#pragma once
// The debtor window's work (TfrmDebtors, "Add/Delete/Update Debtors"): a manager adds, edits and
// deletes accounts in PermData DebtMast and their vehicles in DebtVech, and gives an account or a
// vehicle a tag, typed or read at the enrolment pump. Every tag stored passes TagInUse. While the
// window is open pumps are not authorised by depot tags.

#include "tables/rows/debtmast.h"
#include "tables/rows/debtvech.h"
#include "till/accounts/debtors/accountdesk.h"
#include "till/accounts/tagenrolment.h"

#include <functional>
#include <optional>
#include <string>

namespace qem::till::accounts::debtors {

class DebtorUpkeep {
public:
    static constexpr int PcodeLength = 4;
    static constexpr const char* NumbersOnlyMessage = "Please use NUMBERS only";
    static constexpr const char* OtherAccountMessage = "Registration already linked to another account!";
    static constexpr const char* ChooseVehicleMessage = "Please choose a Vehicle to link!";
    static constexpr const char* PostFailedMessage = "Please enter an Account Number and information ! ";
    static constexpr const char* UpdateDebtorQuestion = "Do you wish to update this debtor?";
    static constexpr const char* UpdateVehicleQuestion = "Do you wish to update this vechile?";
    static constexpr const char* AttendantsTag = "Number assigned to an Attendant";

    // The desk and the enrolment must outlive this object. Depot tagging is held from here on.
    DebtorUpkeep(AccountDesk& desk, accounts::TagEnrolment& enrolment);
    // Nothing waits for a tag any more and depot tagging is as it was.
    ~DebtorUpkeep();
    DebtorUpkeep(const DebtorUpkeep&) = delete;
    DebtorUpkeep& operator=(const DebtorUpkeep&) = delete;

    // "Add/Delete/Update Debtors Period :- " and [Company] Period.
    static std::string caption();
    // Shows the first account, its first vehicle and the account's tag.
    void FormActivate();

    const std::optional<row::DebtMast>& account() const { return account_; }
    const std::optional<row::DebtVech>& vehicle() const { return vehicle_; }
    // The number field's text: the account shown.
    std::string accountNumberText() const;
    const std::string& lblMessage() const { return lblMessage_; }
    const std::string& lblMessage1() const { return lblMessage1_; }

    // Next (+1) or previous (-1) account or vehicle; false, with the error sound, past either end.
    bool moveAccount(int step);
    bool moveVehicle(int step);

    enum class Entry {
        Refused,    // told; nothing changed
        Unchanged,  // the cashier kept the record as it was (or there was nothing to do)
        Editing,    // an existing record is shown for editing
        Added,
    };
    // Enter in the number field: edit the account of that number (asked), or add it.
    Entry edDebNumEnter(const std::string& number);
    // Enter in the registration field: edit the account's vehicle (asked), or add it.
    Entry edRegistrationEnter(const std::string& registration);
    // Ctrl+D: delete the account (its vehicles and transactions stay) or the vehicle, asked first.
    bool deleteAccount();
    bool deleteVehicle();

    // A data-aware field left with Enter: its record as stored now, posted with the change. The
    // tag fields are stored only through the tag buttons.
    bool postAccount(const std::function<void(row::DebtMast&)>& change);
    bool postVehicle(const std::function<void(row::DebtVech&)>& change);

    // "Read Debtor Tag", "Read Vechile Tag": wait for the next tag at the enrolment pump.
    void readDebtorTag();
    void readVehicleTag();
    // The tag read (or typed) in the tag fields, not yet stored.
    std::string accountTagField;  // DBEdit101
    std::string vehicleTagField;  // DBEdit11
    // Called whenever a tag read at the pump changed the messages or tag fields.
    void onTagRead(std::function<void()> shown) { tagShown_ = std::move(shown); }
    // "Post Debtor TagNumber", "Post Vechile Tag Number": the tag field stored when no attendant,
    // account or vehicle holds it. True when stored.
    bool postDebtorTag();
    bool postVehicleTag();

private:
    class TagSink final : public accounts::TagEnrolmentSink {
    public:
        TagSink(DebtorUpkeep& upkeep, std::string& message, std::string& tagField)
            : upkeep_(upkeep), message_(message), tagField_(tagField)
        {
        }
        void takeTag(const std::string& tag) override;
        void tagOfAttendant(const std::string& attendantNo) override;
        void tagNotChecked(const std::string& message) override;

    private:
        // The read ends with `message` in the window's message label.
        void tell(const std::string& message);
        DebtorUpkeep& upkeep_;
        std::string& message_;
        std::string& tagField_;
    };

    void showAccount(std::optional<row::DebtMast> account);
    void showVehicle(std::optional<row::DebtVech> vehicle);
    std::string readingText() const;

    AccountDesk& desk_;
    accounts::TagEnrolment& enrolment_;
    std::optional<row::DebtMast> account_;
    std::optional<row::DebtVech> vehicle_;
    std::string lblMessage_;
    std::string lblMessage1_;
    std::function<void()> tagShown_;
    TagSink accountSink_{*this, lblMessage_, accountTagField};
    TagSink vehicleSink_{*this, lblMessage1_, vehicleTagField};
};

}  // namespace qem::till::accounts::debtors
