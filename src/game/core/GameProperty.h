#pragma once
// A stored property with a virtual getter and setter (getName/setName), for the
// game's state holders whose properties other code reads and writes by name.

#define GAME_PROPERTY(Type, Name, initial)                  \
public:                                                     \
    virtual Type get##Name() const { return Name##_; }      \
    virtual void set##Name(Type value) { Name##_ = value; } \
                                                            \
private:                                                    \
    Type Name##_ = initial;
