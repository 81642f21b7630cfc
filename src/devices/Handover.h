#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// What a device's own threads receive (keys, notes heard, inputs found,
// failures), handed over to the thread of the object that owns the device:
// kept under a lock and taken there in batches, in the order received.
// However fast a device sends, at most one wake-up waits in the owner's event
// queue. A wake-up still queued when the owner goes is dropped with it, so
// the owner must outlive the device's threads, not their last wake-up.
template <typename Item>
class Handover {
public:
    // take runs on the owner's thread with the items received since it last
    // ran; it may run an event loop (a verdict box), in which the next batch
    // is taken apart from this one.
    Handover(QObject* owner, std::function<void(std::vector<Item>& items)> take)
        : m_owner(owner), m_take(std::move(take)) {}
    Handover(const Handover&) = delete;
    Handover& operator=(const Handover&) = delete;

    // Any thread.
    void hand(Item item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
        wakeLocked();
    }
    template <typename Iterator>
    void hand(Iterator first, Iterator last) {
        if (first == last)
            return;
        const std::lock_guard lock(m_mutex);
        m_items.insert(m_items.end(), first, last);
        wakeLocked();
    }

    // The owner's thread: the items received and not taken yet that which()
    // picks are dropped.
    template <typename Which>
    void drop(Which which) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_items, which);
    }

private:
    void wakeLocked() {
        if (m_wakePending)
            return;
        m_wakePending = true;
        QMetaObject::invokeMethod(m_owner, [this] { takeOver(); }, Qt::QueuedConnection);
    }

    void takeOver() {
        std::vector<Item> items;
        {
            const std::lock_guard lock(m_mutex);
            items.swap(m_items);
            m_wakePending = false;
        }
        m_take(items);
    }

    QObject* m_owner;
    std::function<void(std::vector<Item>&)> m_take;
    std::mutex m_mutex;
    std::vector<Item> m_items;
    bool m_wakePending = false;
};

// Work handed to the owner's thread, run there in the order handed.
using WorkHandover = Handover<std::function<void()>>;

// The take of a WorkHandover.
inline void RunHandedWork(std::vector<std::function<void()>>& work) {
    for (const std::function<void()>& run : work)
        run();
}
