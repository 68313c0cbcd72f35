#pragma once
// What the web host asks of the page around the canvas (shell.html): its size,
// offering a file as a download, opening a mailto: link, the packages of assets it
// fetches, and saying goodbye when the player has left. Everything else of the page (the progress bar,
// resuming audio at the first touch, catching the browser's back gesture) is the page's own.

#include <string>

namespace host {

class WebPage {
public:
    // The page's inner size in CSS pixels, and how many device pixels one of them is.
    static float innerWidth();
    static float innerHeight();
    static float devicePixelRatio();
    // The canvas's size on the page, in CSS pixels (its pixels are SDL's to set).
    static void setCanvasCssSize(float width, float height);
    // Offers the file at `path` of the module's file system as a download under its own name.
    // False when it cannot be read.
    static bool offerDownload(const std::string& path);
    // Opens the player's mail program with a new message.
    static void openMail(const std::string& subject, const std::string& body);
    // The game has ended: the page replaces the canvas with a farewell and a way to play again,
    // drawn by the pictures at these paths of the module's file system (its words when one is missing).
    static void showLeft(const std::string& thanks, const std::string& playAgain);
    // Whether the page has written that package of assets into /assets yet ("*": all of them),
    // and how much of all of them it has fetched, 0 to 1.
    static bool packageIn(const std::string& name);
    static float packagesProgress();
};

}  // namespace host
