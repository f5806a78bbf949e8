#pragma once
// The "Contours" window: the contour elevations crossing a straight line
// between a low and a high spot elevation, each with its distance from the
// low point, listed in a grid rebuilt by every calculation.
#include "frame/ui/ToolForm.h"

namespace velmora {

class Contours : public ToolForm {
    Q_OBJECT
public:
    explicit Contours(QWidget* parent = nullptr);

protected:
    void Calculate() override;
    void OnLoad() override;
};

QWidget* CreateContours();

}  // namespace velmora
