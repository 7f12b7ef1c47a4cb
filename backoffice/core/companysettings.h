#pragma once
// The back-office settings that the company window shows and writes at once, each change to its
// MivoBack.Ini key; most take effect at the next start.

#include "backoffice/core/session.h"

#include <optional>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

// The window's check boxes: [Main] Protect, Delete, DeleteIndex, PrintCurrent.
enum class CompanySwitch { Protect, DeleteLockFiles, DeleteIndexFiles, PrintCurrent };
inline constexpr int kCompanySwitchCount = 4;

// The window's plain edits: [Main] NumberFc, NumberPos, the three statement advances, State1, State2.
enum class CompanyEntry { NumberFc, NumberPos, StatementTop, StatementBottom, StatementPage2, State1, State2 };
inline constexpr int kCompanyEntryCount = 7;

class CompanySettings {
public:
    explicit CompanySettings(BackOfficeSession& session) : session_(session) {}

    // As the window shows them: the statement advances 1, 3 and 25 when missing, the unit counts
    // empty when missing, the other texts as written.
    bool isOn(CompanySwitch which) const;
    std::string entryText(CompanyEntry which) const;

    // PrintCurrent also sets the session's PrintAgeOnStatements.
    void setSwitch(CompanySwitch which, bool on);
    // The unit counts and advances take whole numbers (empty takes the key out, so readers use
    // their default); another text is refused: the result is the message and nothing is written.
    std::optional<std::string> setEntry(CompanyEntry which, std::string_view typed);

    // [Main] Company, the name the splash shows, as it is typed.
    void setCompanyName(std::string_view name);
    // The custom statement layout's line; kept for this run only.
    void setCustomStatementLine(std::string_view line);

private:
    BackOfficeSession& session_;
};

}  // namespace qem::backoffice::core
