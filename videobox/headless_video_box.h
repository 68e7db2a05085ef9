#pragma once
// The video box as the headless driver runs it.
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/scenario_driver.h"
#include "videobox/video_box.h"

namespace videobox {

// Each run of the program is a new VideoBox on the same world; a second instance is
// another one beside the running one, which hands over through the world's instance
// channel and ends.
class HeadlessVideoBox : public headless::Program {
public:
    explicit HeadlessVideoBox(Platform& platform) : platform_(platform) {}
    void start(const std::string& args) override;
    bool second(const std::string& args) override;
    std::vector<forms::Form*> forms() override;

private:
    Platform& platform_;
    std::unique_ptr<VideoBox> app_;
};

}  // namespace videobox
