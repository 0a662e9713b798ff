#pragma once

#include <functional>
#include <string>
#include <vector>

struct ErrorInfo;
namespace ZeltorKorvoGames::Core {
struct Resource;
}
namespace ZeltorKorvoGames::Core::Models {
struct Reflection;
}

// Acts on one resource of the screen UI: play, share, high five, delete, keep on the
// device, upload, reflections and full details. Results arrive on a later frame.
class IResourceService {
public:
    virtual ~IResourceService() = default;
    // Toggles the user's high five.
    virtual void Hi5(int resourceId, std::function<void()> onComplete, std::function<void()> onFail) = 0;
    virtual void Delete(int resourceId, std::function<void()> onComplete, std::function<void(const ErrorInfo&)> onFail) = 0;
    // Deletes the copy kept on the device.
    virtual void DeleteLocal(const ZeltorKorvoGames::Core::Resource& resource, std::function<void()> onComplete,
                             std::function<void(const ErrorInfo&)> onFail) = 0;
    // Sends a resource made on the device to the service.
    virtual void UploadGame(const ZeltorKorvoGames::Core::Resource& resource, std::function<void()> onComplete,
                            std::function<void(const ErrorInfo&)> onFail) = 0;
    // Keeps the resource with its pictures and sounds on the device.
    virtual void DownloadGame(int resourceId, std::function<void()> onComplete,
                              std::function<void(const ErrorInfo&)> onFail) = 0;
    // Selects the resource's game and opens its game scene with the resource.
    virtual void OnPlay(const ZeltorKorvoGames::Core::Resource& resource) = 0;
    virtual void Share(const ZeltorKorvoGames::Core::Resource& resource) = 0;
    virtual void GetReflections(int resourceId,
                                std::function<void(const std::vector<ZeltorKorvoGames::Core::Models::Reflection>&)> onComplete,
                                std::function<void(const ErrorInfo&)> onFail) = 0;
    // Failures go to the web layer's general handling.
    virtual void PostReflection(const std::string& text, int resourceId, std::function<void()> onComplete) = 0;
    // The resource with its questions and answers.
    virtual void GetResourceInfo(int resourceId, std::function<void(const ZeltorKorvoGames::Core::Resource&)> onComplete,
                                 std::function<void(const ErrorInfo&)> onFail) = 0;
};
