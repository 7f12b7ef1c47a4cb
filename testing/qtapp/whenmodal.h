#pragma once
// Acting on a modal window from a test: the window's own event loop runs `act` once it shows.

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qem::testing::qtapp {

// Runs `act` on the modal window of type W that the next event loop shows.
template <typename W>
void whenModalShown(std::function<void(W&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* window = dynamic_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        act(*window);
    });
}

}  // namespace qem::testing::qtapp
