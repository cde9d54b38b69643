/*
 * Provides QObjects with matching signals and slots for the connector tests; counters, the last
 * value and an optional journal show which slot ran, how often and in what order.
 */
#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void fired(int value);
    // The reference lets a directly called slot hand back its answer before emit returns.
    void request(int& answer);
    void named(const QString& name);
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    explicit Receiver(std::vector<std::string>* journal = nullptr, std::string name = {})
        : journal_(journal), name_(std::move(name))
    {}
    int calls = 0;
    int last = 0;

public slots:
    void onFired(int value)
    {
        ++calls;
        last = value;
        if (journal_)
            journal_->push_back(name_);
    }
    void onRequest(int& answer) { answer = 42; }
    void onNamed(const QString&) { ++calls; }

private:
    // Not owned and may be null; receivers that share one journal record their order relative to
    // each other.
    std::vector<std::string>* journal_;
    std::string name_;
};

// Emits and receives the same signature, as a widget that both asks and answers might.
class Both : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
signals:
    void fired(int value);
public slots:
    void onFired(int) { ++calls; }
};
