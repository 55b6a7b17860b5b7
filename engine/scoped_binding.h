// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peatori {

// Binds an object to one of the engine's interfaces for as long as the guard lives, and
// then puts back what was bound before. Guards may end in any order: one that ends beneath
// a later one hands its predecessor up to that one, so the binding never outlives its object.
template <typename Interface, Interface* (*Bind)(Interface*)>
class ScopedBinding {
  public:
    explicit ScopedBinding(Interface& bound);
    ~ScopedBinding();

    ScopedBinding(const ScopedBinding&) = delete;
    ScopedBinding& operator=(const ScopedBinding&) = delete;

  private:
    Interface* previous_;
    ScopedBinding* below_;
    ScopedBinding* above_ = nullptr;
    static inline ScopedBinding* top_ = nullptr;
};

// Instantiated once, next to each Bind (extern templates in the interfaces' headers): inlined
// into a caller, GCC takes the guard's own address kept in top_ for a dangling pointer.
template <typename Interface, Interface* (*Bind)(Interface*)>
ScopedBinding<Interface, Bind>::ScopedBinding(Interface& bound)
    : previous_(Bind(&bound)), below_(top_) {
    if (below_) below_->above_ = this;
    top_ = this;
}

template <typename Interface, Interface* (*Bind)(Interface*)>
ScopedBinding<Interface, Bind>::~ScopedBinding() {
    if (above_) {
        above_->previous_ = previous_;
        above_->below_ = below_;
    } else {
        Bind(previous_);
        top_ = below_;
    }
    if (below_) below_->above_ = above_;
}

}  // namespace peatori
