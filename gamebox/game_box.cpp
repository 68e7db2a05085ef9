/*
 * Owns the game box's forms and hands them out. The main window is made on first request, and the
 * other forms live as long as the object. Once end is called, every form is unloaded.
 */
#include "gamebox/game_box.h"

namespace gamebox {

BA1* GameBox::main_window() {
    if (ended_) return nullptr;
    if (!ba1_) {
        ba1_ = std::make_unique<BA1>(*this);
        ba1_->Load();
    }
    // Load can end the program, so ended_ is checked again.
    return ended_ ? nullptr : ba1_.get();
}

void GameBox::show_main_window() {
    if (BA1* window = main_window()) window->Show();
}

std::vector<forms::Form*> GameBox::forms() {
    std::vector<forms::Form*> all{&ba3_, &adsb_, &ba4_};
    if (ba1_) all.push_back(ba1_.get());
    // After the main window, whose controls of the same names a driver finds first.
    all.push_back(&ba2_);
    return all;
}

std::vector<forms::Form*> GameBox::forms_unloaded_at_exit() {
    std::vector<forms::Form*> order{&ba3_, &ba2_};
    if (ba1_) order.push_back(ba1_.get());
    order.push_back(&adsb_);
    return order;
}

void GameBox::end() {
    ended_ = true;
    for (forms::Form* form : forms()) form->Unload();
}

}  // namespace gamebox
