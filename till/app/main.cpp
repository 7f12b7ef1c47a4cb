// QemPos, the till.

#include "till/app/ui/tillapplication.h"

#include "platform/ui/qt/guardedapplication.h"

int main(int argc, char* argv[])
{
    qem::ui::GuardedApplication application(argc, argv);
    qem::till::TillApplication till;
    return till.run(argc > 1 ? argv[1] : "");
}
