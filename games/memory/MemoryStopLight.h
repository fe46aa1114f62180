#pragma once

class QLabel;
class QPoint;
class QWidget;

// The "Ready", "Set", "Go!" stop light of the Memory window: its housing
// (StopLightFrame), three lamps (StopLight1_0..2) and the label under them
// (lblReady), made on the game window under those names.
class MemoryStopLight
{
public:
    explicit MemoryStopLight(QWidget* window);

    // 2 "Ready" (red), 1 "Set" (yellow), 0 "Go!" (green); -1 hides the light
    // and sets it back to "Ready". Any other state changes nothing.
    void setState(int state);
    void setVisible(bool on);
    // Places the light on a board scale times its usual size whose top left
    // corner is at origin.
    void place(double scale, const QPoint& origin);

private:
    void setLamp(int lamp, long long colourValue);
    void setReady(const char* text, long long colourValue);

    double m_scale = 1.0;
    // As last lit; 0 before the first setState.
    long long m_lampColours[3] = {};
    QLabel* m_frame = nullptr;
    QLabel* m_lamps[3] = {};
    QLabel* m_ready = nullptr;
};
