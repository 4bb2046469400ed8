#pragma once
// The device the client runs on, as the bundle and art lookups see it.

namespace Kestrune {

enum class DevicePlatform : int { IOS = 0, Android = 1, Facebook = 2, WebGL = 3 };

class PlayerDevice {
public:
    PlayerDevice() { DefineAPlatfom(); }

    bool IsEditor() const { return _isEditor; }
    DevicePlatform Platform() const { return _platform; }
    void DefineAPlatfom() { _platform = DevicePlatform::Android; }

private:
    bool _isEditor = false;
    DevicePlatform _platform = DevicePlatform::Android;
};

}  // namespace Kestrune
