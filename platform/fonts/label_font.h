#pragma once
// The font the windows' labels are drawn in: the build's Chinese font at 12 pixels.
// The headless backend measures with it so that its layout and the desktop's agree to
// the pixel.
#include <memory>
#include <string>

#include "platform/text_metrics.h"

namespace fonts {

inline constexpr int label_pixels = 12;

class LabelFont : public TextMetrics {
public:
    // The font file the build found; a font that cannot be read measures every text as empty.
    LabelFont();
    explicit LabelFont(const std::string& path);
    ~LabelFont() override;
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    bool loaded() const { return face_ != nullptr; }
    // Each line's advance, the widest line and the lines' height together.
    TextSize measure(std::string_view text) const override;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace fonts
