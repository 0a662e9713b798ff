#pragma once

// Where the session router sends the user, by the role of the stored session.
class IAutologinView {
public:
    virtual ~IAutologinView() = default;
    virtual void ShowStartScreen() = 0;
    virtual void ShowTeacherScreen() = 0;
    virtual void ShowParentScreen() = 0;
    virtual void ShowStudentScreen() = 0;
};
