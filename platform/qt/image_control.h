#pragma once
// An image control: owns one picture and shows it opaque at its natural size from the top-left
// corner, clipped to the control. Mouse events reach it through MouseRouter, not Qt's own
// delivery.

#include <QImage>
#include <QWidget>

#include "platform/core/bitmap.h"
#include "platform/core/color.h"

class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // Puts the bitmap's pixels onto the picture at (0, 0). A bitmap of the picture's size (or,
  // while there is none, of the control's) becomes the picture itself, its memory taken over;
  // any other is copied onto the picture, an empty picture first becoming a white one of the
  // control's size, as a fresh canvas would. A picture drawn so holds 24 bits per pixel, as the
  // bitmap does.
  void Draw(TBitmap bitmap);
  // Replaces the picture with one of any size (only what fits the control shows).
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

  // The picture's pixel as a colour value; kNoPixel outside the picture.
  TColor Pixel(int x, int y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
