// The reference for start-up: a Qt Widgets program that shows one label,
// tells on stdout when the label's first frame is drawn, and ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace {

class Label : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        // The frame reaches the screen at the end of this paint.
        QTimer::singleShot(0, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Hello"));
    label.show();
    return app.exec();
}
