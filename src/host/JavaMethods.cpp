/*
 * Answers whether a class and method pair is on the Java side, by exact match against fixed lists.
 * Each return type has its own lookup, so getSDPictures is not found as a void method.
 */
#include "host/JavaMethods.h"

#include <set>
#include <utility>

#include "platform/java/JavaBridge.h"

namespace host {

namespace {
using Method = std::pair<std::string, std::string>;
using platform::JavaBridge;
}  // namespace

// The class is part of the key: the rewarded video is found under the activity class only, the
// rest under the utility class.
bool isJavaVoidMethod(const std::string& className, const std::string& methodName) {
    static const auto* methods = new std::set<Method>{
        {JavaBridge::kUtilityClass, java::kShowBanner},
        {JavaBridge::kUtilityClass, java::kHideBanner},
        {JavaBridge::kUtilityClass, java::kShowChartboostInterstitial},
        {JavaBridge::kUtilityClass, java::kShowAdmobInterstitial},
        {JavaBridge::kUtilityClass, java::kShowExitAlert},
        {JavaBridge::kUtilityClass, java::kSavePicture},
        {JavaBridge::kUtilityClass, java::kMailPicture},
        {JavaBridge::kActivityClass, java::kShowRewardedVideo},
    };
    return methods->count({className, methodName}) != 0;
}

bool isJavaStringMethod(const std::string& className, const std::string& methodName) {
    return className == JavaBridge::kUtilityClass && methodName == java::kGetPicturePath;
}

}  // namespace host
