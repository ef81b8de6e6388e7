#pragma once

#include <QImage>
#include <QWidget>

namespace zx {

// Picture with a raised or sunken border worked into its edge pixels.  The
// framed copy is rebuilt by the setters only, never on paint.
class TAHMImage : public QWidget {
    Q_OBJECT
public:
    explicit TAHMImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    const QImage& FramedPicture() const { return framed_; }
    int Intensity() const { return intensity_; }
    void SetIntensity(int value);
    int Borderwidth() const { return borderWidth_; }
    void SetBorderwidth(int value);
    bool Border3DIn() const { return border3DIn_; }
    void SetBorder3DIn(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Rebuild();

    QImage picture_;
    QImage framed_;
    int borderWidth_ = 4;
    bool border3DIn_ = false;
    bool center_ = false;
    int intensity_ = 70;
};

} // namespace zx
