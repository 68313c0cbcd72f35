#pragma once
// The static methods the app's Java side offers the game, by class. Both hosts'
// Java sides answer exactly these; any other call is a missing method, skipped.

#include <string>

namespace host {

namespace java {
// Utility class, "()V" unless noted.
inline constexpr const char* kShowBanner = "showAdmobJNI";
inline constexpr const char* kHideBanner = "hideAdmobJNI";
inline constexpr const char* kShowChartboostInterstitial = "showChartBoostJNI";
inline constexpr const char* kShowAdmobInterstitial = "showAdmobInterstitialAdJNI";
inline constexpr const char* kShowExitAlert = "showMessage";
inline constexpr const char* kGetPicturePath = "getSDPictures";  // "()Ljava/lang/String;"
inline constexpr const char* kSavePicture = "savePrintScreen";
inline constexpr const char* kMailPicture = "sendEmailPrintScreen";
// Activity class.
inline constexpr const char* kShowRewardedVideo = "showCBRewardJNI";
}  // namespace java

// Whether className.methodName() with signature "()V" exists on the Java side.
bool isJavaVoidMethod(const std::string& className, const std::string& methodName);
// Whether className.methodName() returning a string exists.
bool isJavaStringMethod(const std::string& className, const std::string& methodName);

}  // namespace host
