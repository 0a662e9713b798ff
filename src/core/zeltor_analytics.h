#pragma once

#include <string>

#include "engine/core/component.h"

// The app's usage events, sent to the platform's analytics sink with fixed names and
// parameter keys. Reached through Instance(), which makes a facade without a scene
// object when none lives.
class ZeltorAnalytics : public engine::Component {
public:
    static ZeltorAnalytics& Instance();

    void Awake() override;
    void OnDestroy() override;

    static void Log(const std::string& method);
    void ScreenVisit(const std::string& screenName);
    void PlayResource(const std::string& gameType, int resourceId);
    void Login(const std::string& userType);
    void CreateResource(const std::string& gameId, int resourceId, int sparkId);
    void ShareResource(const std::string& gameId, int resourceId);
    void Hi5(const std::string& gameId, int resourceId);
    void Reflect(const std::string& gameId, int resourceId);
    void Download(const std::string& gameId, int resourceId);
    void Upload(const std::string& gameId, int resourceId);
    void CreateClassroom(int classroomType);
    void CreateStudent(const std::string& studentType);
    void AssignResource(const std::string& gameType, int resourceId);
    void AssignSpark(const std::string& gameType);
    void ApproveSpark(const std::string& gameType, int resourceId);
    void ReviseSpark(const std::string& gameType, int resourceId);
    void ResourceAssignmentCompleted(const std::string& gameType, int resourceId);
};
