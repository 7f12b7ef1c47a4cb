/*
 * Runs the till's start-up behind the splash: the splash's own work first, then the windows listed
 * in windowRows, row by row, while the progress text and bar move on. The table fixes the creation
 * order, so a window is added or moved there and the loop in runProgramBlock stays as it is.
 * Drawing and window creation go through SplashView and StartUpWindows, which leaves only the
 * sequence here.
 */
#include "till/app/programblock.h"

namespace qem::till::app {

const std::vector<WindowRow>& windowRows()
{
    // Built on the first call and shared afterwards. The entries are views of string literals, so
    // they stay valid for the whole run.
    static const std::vector<WindowRow> rows{
        {"..................Creating MainScreen",
         {"TMainScreen", "TfrmWayneDirect", "TfrmWayneDirectB", "TfrmGilProtB"},
         {}},
        {"...................Creating AgwSpd Protocol", {"TfrmAgwSpd"}, {}},
        {{}, {"TFrmPetroTecMuliplexer"}, "...............Creating PetroTec Protocol"},
        {"...................Creating QemTag Protocol", {"TFrmQemTagging"}, {}},
        {{}, {"TfrmMPITag", "TfrmIMDTag", "TfrmMivoTag"}, {}},
        {"...................Creating CashDrawer Protocol", {"TfrmCashDraw"}, {}},
        {"....................Creating Pole Display Protocol", {"TfrmPoleDisplay"}, {}},
        {"............................Creating Tok A Protocol", {"TFrmTokA"}, {}},
        {"...............................Creating Tok B Protocol", {"TfrmTokB"}, {}},
        {".............................Creating Gilbarco Tag Protocol", {"TfrmGilbarcoTag"}, {}},
        {"Creating Wayne Direct Protocol", {"TfrmAgwSpd17"}, {}},
        {"Creating Wayne M7 Protocol", {"TfrmWayneM70"}, {}},
        {"Creating Technical Menu", {"TfrmTechnical"}, {}},
        {"Creating Main Menu", {}, {}},
        {"Creating Managers Menu", {"TfrmNewMan"}, {}},
        {"Creating Payment Screen", {"TfrmPayment"}, {}},
        {"Creating Auto Sale Screen", {"TfrmAutoSales"}, {}},
        {"Creating Gilbarco Protocol", {"TfrmGilProt"}, {}},
        {"Creating Main Protocols", {"TfrmManual"}, {}},
        {"Creating Ring Of Screen", {"TfrmRing"}, {}},
        {"Creating Create Cash Ring off screen", {"TfrmCash", "TfrmReprint", "TfrmSearchMain", "TfrmMainProt"}, {}},
    };
    return rows;
}

void runProgramBlock(Splash& splash, SplashView& view, StartUpWindows& windows)
{
    splash.FormCreate();
    view.showSplash();
    splash.FormActivate();
    view.repaint();

    // The steps below come to 5 + 5 + 10, then 10 for each of the 21 rows: 230 of 240. One more
    // row fills the bar; a second needs a higher maximum.
    view.setBarMaximum(240);
    view.setBarPosition(0);
    view.advanceBar(5);
    view.setProgressText(".....Initialize Program");
    view.repaint();
    view.advanceBar(5);
    windows.setApplicationTitle("QemPos");
    view.advanceBar(10);

    for (const auto& row : windowRows()) {
        if (!row.before.empty())
            view.setProgressText(row.before);
        for (auto window : row.windows)
            windows.createWindow(window);
        if (!row.after.empty())
            view.setProgressText(row.after);
        // A row moves the bar even when it creates no window, as "Creating Main Menu" does.
        view.advanceBar(10);
    }
    view.setProgressText("Creating Manual Fuel Sale Screen");
    view.hideSplash();
}

}  // namespace qem::till::app
