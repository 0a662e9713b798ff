#pragma once

#include <functional>
#include <vector>

struct ErrorInfo;
class ResourceData;

// Saves a resource made or edited in the screen UI's editor: to the service, or, offline,
// to the device. Results arrive on a later frame.
class ICreateResourceService {
public:
    virtual ~ICreateResourceService() = default;
    // onComplete gets the resource's id.
    virtual void CreateResource(const ResourceData& resourceData, std::function<void(int)> onComplete,
                                std::function<void(const ErrorInfo&)> onError) = 0;
    // Saves the resource and its questions and deletes the questions named in
    // questiontoDelete.
    virtual void EditResource(const ResourceData& resourceData, std::function<void()> onComplete,
                              std::function<void(const ErrorInfo&)> onError,
                              const std::vector<int>& questiontoDelete) = 0;
};
