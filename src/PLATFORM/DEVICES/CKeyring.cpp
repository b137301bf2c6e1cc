#include "PLATFORM/DEVICES/CKeyring.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace vesk {

namespace {

/// A job deletes itself when it ends. It has no parent, because the keyring may still answer after its owner is gone.
void run(QKeychain::Job* job, const QString& entry, QObject* context, std::function<void()> onSuccess)
{
    job->setKey(entry);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, onSuccess = std::move(onSuccess)] {
        if (job->error() == QKeychain::NoError)
            onSuccess();
    });
    job->start();
}

} // namespace

void CKeyring::read(const QString& entry, QObject* context, std::function<void(const QString&)> onFound)
{
    auto* job = new QKeychain::ReadPasswordJob(QCoreApplication::applicationName());
    run(job, entry, context, [job, onFound = std::move(onFound)] { onFound(job->textData()); });
}

void CKeyring::write(const QString& entry, const QString& secret, QObject* context, std::function<void()> onStored)
{
    auto* job = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
    job->setTextData(secret);
    run(job, entry, context, std::move(onStored));
}

} // namespace vesk
