#pragma once
// A stored property with a virtual getter and setter (getName/setName), for the
// game's state holders whose properties other code reads and writes by name.
// The field is private; the class is left in public:, where the getter and
// setter are, so whatever follows the macro is as visible as it reads.

#define GAME_PROPERTY(Type, Name, initial)             \
private:                                               \
    Type Name##_ = initial;                            \
                                                       \
public:                                                \
    virtual Type get##Name() const { return Name##_; } \
    virtual void set##Name(Type value) { Name##_ = value; }
