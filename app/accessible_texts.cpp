/*
 * Builds the spoken form of a colour: its name, then the angle in degrees if it has one.
 */
#include "app/accessible_texts.h"

#include "readout/pointer_readout.h"

namespace spoken {

QString Colour(const ShownColour& colour) {
  QString said = QString::fromStdString(colour.name);
  // Tests whether an angle is present, not its value, so an angle of 0 is still spoken.
  if (colour.angle) {
    said += QStringLiteral(", ");
    said += QString::number(*colour.angle);
    said += kDegrees;
  }
  return said;
}

}  // namespace spoken
