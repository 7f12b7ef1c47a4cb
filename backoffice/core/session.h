#pragma once
// The values the back office sets at start-up and its windows and reports read while it runs, and
// the results that a chooser window leaves for the window or report opened after it.

#include <array>
#include <string>
#include <vector>

namespace qem::backoffice::core {

inline constexpr int kGradeSlots = 6;        // grades with a name and cost for the fuel reports
inline constexpr int kGradeListSlots = 10;   // grade names of the debtor discount grid

struct BackOfficeSession {
    // Drive or share holding the folder MivoBack: "<root>\MivoBack\Data", "\Temp", "\Age", "\Error.Log".
    std::string BackOfficeRoot = "C:";
    std::string BackOfficePath = "C:";
    // The till's folder and settings file on each unit: "<unit path>\QemPos\QemPos.ini".
    std::string TillFolderName = "QemPos";
    std::string VersionText;      // [Main] Ver
    std::string FileVersionText;  // [VerInfo] Ver

    int ActivePeriod = 1;  // 1..12, the company's accounting period
    int VatPercent = 0;
    double VatRate = 0.0;
    std::string CompanyName;

    std::string StatementPrinter;
    std::string ReportPrinter;
    std::string LabelPrinter = "0";
    std::string PreviewPrinter = "0";
    int StatementPrinterStyle = 1;  // 1 a raw spooler job, 2 text through the printer driver
    int ReportPrinterStyle = 1;
    int StatementTopAdvance = 0;
    int StatementBottomAdvance = 0;
    int StatementPage2Advance = 0;
    bool PrintAgeOnStatements = true;  // the current/30/60/90 days line of the statements
    std::string CustomStatementLine;   // a line of the custom statement layout, not stored

    bool SlaveBackOffice = false;  // a second seat: no month end, shift import or archive folders
    std::string MasterPassword;
    bool ProtectProgram = false;   // ask for a log-in at start
    bool DeleteLockFilesAtStart = false;
    bool RebuildIndexesAtStart = false;
    bool SatelliteEnabled = false;
    int NumberPos = 0;
    // The table engine keeps no network control directory; the second site's windows switch
    // folders through aliases, so this stays empty.
    std::string SavedNetFileDir;

    // Grade rows 1..6 (index 0 is grade 1); fewer rows repeat the last one.
    std::array<std::string, kGradeSlots> GradeName{};
    std::array<double, kGradeSlots> GradeCost{};
    std::array<std::string, kGradeListSlots> GradeNameList{};

    bool StartUpComplete = false;     // false: the first activation of the main window ends the program
    bool BackOfficeLoggedIn = false;
    std::vector<std::string> ProtectedFeatures;

    // Chooser results: a chooser left with Cancel leaves them as they were.
    bool ChooserConfirmed = false;
    int ChosenWarehouse = 1;
    std::string ChosenValue1;
    std::string ChosenValue2;
    std::string ChosenGroup;
};

}  // namespace qem::backoffice::core
