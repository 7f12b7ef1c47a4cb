// QemPos, the till.

#include "till/app/ui/tillapplication.h"

#include "platform/ui/qt/guardedapplication.h"

int main(int argc, char* argv[])
{
    // Qt needs its application object before any widget, and it must outlive till.
    qem::ui::qt::GuardedApplication application(argc, argv);
    qem::till::app::TillApplication till;
    return till.run(argc > 1 ? argv[1] : "");
}
