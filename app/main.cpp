#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("VELMORA");
    window.resize(640, 120);
    window.show();
    return app.exec();
}
