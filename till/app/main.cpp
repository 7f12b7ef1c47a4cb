// QemPos, the till.

#include "till/app/ui/tillapplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    qem::till::TillApplication till;
    return till.run(argc > 1 ? argv[1] : "");
}
