#pragma once

#include <string>

namespace heartroom {

/// Asks the host program for a photo. The host answers later, through a flag that the game polls.
/// On a host without the feature every operation is harmless.
class LYJNIManager {
 public:
  static constexpr int kCamera = 1;
  static constexpr int kGallery = 2;

  LYJNIManager() = delete;

  static void Java_takePhoto(int mode);
  static std::string getPhotoPath();
  static void setpathStatus(bool ready);
  static bool getpathStatus();
};

}  // namespace heartroom
