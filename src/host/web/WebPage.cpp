/*
 * Carries calls from C++ into the page's JavaScript: the EM_JS functions hold the browser code,
 * and the static methods convert types on the way in and out. Strings cross as pointers into the
 * module's memory and are decoded during the call, so the caller's string need only live until it
 * returns. Yes-or-no answers come back as 1 or 0, and measurements as doubles narrowed to float.
 */
#include "host/web/WebPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, webInnerWidth, (), { return window.innerWidth; });
EM_JS(double, webInnerHeight, (), { return window.innerHeight; });
// Falls back to 1 when the browser reports no ratio, so callers don't get zero or NaN.
EM_JS(double, webDevicePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, webSetCanvasCssSize, (double width, double height), {
    Module.canvas.style.width = width + 'px';
    Module.canvas.style.height = height + 'px';
});
// The file is read before any link is made, so a failed read returns 0 and leaves the page
// untouched. The object URL is kept for a minute after the click, since the browser may still be
// reading it once click() has returned. "/pictures/a.png" is offered as "a.png"; a path without a
// slash keeps its whole name, as lastIndexOf gives -1.
EM_JS(int, webOfferDownload, (const char* path), {
    var file = UTF8ToString(path);
    var bytes;
    try { bytes = FS.readFile(file); } catch (e) { return 0; }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = file.substring(file.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    return 1;
});
// Encoding keeps a character such as & inside its field: "a & b" travels as "a%20%26%20b" instead
// of starting a new parameter.
EM_JS(void, webOpenMail, (const char* subject, const char* body), {
    window.location.href = 'mailto:?subject=' + encodeURIComponent(UTF8ToString(subject)) +
                           '&body=' + encodeURIComponent(UTF8ToString(body));
});
// The farewell's pictures, handed to the page as links to their bytes ('' for one that cannot be read).
EM_JS(void, webShowLeft, (const char* thanks, const char* playAgain), {
    var link = function(path) {
        // Each picture has its own try, so one that fails still lets the other through.
        try {
            return URL.createObjectURL(new Blob([FS.readFile(UTF8ToString(path))], { type: 'image/png' }));
        } catch (e) {
            return "";
        }
    };
    if (Module.onLeft) Module.onLeft(link(thanks), link(playAgain));
});
// typeof is used because naming an undeclared variable directly would throw. Without GamePackages
// no package counts as in, and the progress stays 0.
EM_JS(int, webPackageIn, (const char* name), {
    return typeof GamePackages !== 'undefined' && GamePackages.isIn(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(double, webPackagesProgress, (), {
    return typeof GamePackages !== 'undefined' ? GamePackages.progress() : 0;
});
// clang-format on

namespace host {

float WebPage::innerWidth() { return static_cast<float>(webInnerWidth()); }
float WebPage::innerHeight() { return static_cast<float>(webInnerHeight()); }
float WebPage::devicePixelRatio() { return static_cast<float>(webDevicePixelRatio()); }
void WebPage::setCanvasCssSize(float width, float height) { webSetCanvasCssSize(width, height); }
bool WebPage::offerDownload(const std::string& path) { return webOfferDownload(path.c_str()) != 0; }
void WebPage::openMail(const std::string& subject, const std::string& body) {
    webOpenMail(subject.c_str(), body.c_str());
}
void WebPage::showLeft(const std::string& thanks, const std::string& playAgain) {
    webShowLeft(thanks.c_str(), playAgain.c_str());
}
bool WebPage::packageIn(const std::string& name) { return webPackageIn(name.c_str()) != 0; }
float WebPage::packagesProgress() { return static_cast<float>(webPackagesProgress()); }

}  // namespace host
