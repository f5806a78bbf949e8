/*
 * Builds the QApplication and returns RunProgram's result as the exit code.
 */
#include "frame/ui/MainForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return velmora::RunProgram(app);
}
